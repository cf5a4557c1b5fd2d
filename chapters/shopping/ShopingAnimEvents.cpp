/*
 * Passes animation events on to whichever singleton is present, so the same clips can serve
 * different scenes. The bound names fall into two groups: three go to a chapter controller and
 * three to a game manager. Each group tries its first choice, then its fallback, and drops the
 * event when neither exists.
 */
#include "chapters/shopping/ShopingAnimEvents.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "lowmem/StoreManagerLED.h"

WM_REGISTER_COMPONENT(ShopingAnimEvents)

namespace {
// Calls `op` on the shopping controller when it exists, else on the hospital's.
template <class Op>
void ToChapter(Op op) {
    // The two controllers are separate types, so callers pass a generic lambda, and whatever it
    // calls must exist on both. Returning here keeps the event from reaching the second one as
    // well.
    if (auto* shopping = ReferenceManager_Shoping::Instance()) return op(*shopping);
    if (auto* hospital = ReferenceManager_Hospital::Instance()) op(*hospital);
}

template <class Op>
void ToGameManager(Op op) {
    if (auto* manager = StoreManager::Instance()) return op(*manager);
    if (auto* lite = led::StoreManagerLED::Instance()) op(*lite);
}
}  // namespace

void ShopingAnimEvents::BindMethods(wm::MethodTable& t) {
    // Clips find these methods by the quoted names, so a rename must keep the string.
    t.Add("OnFadingEnd", &ShopingAnimEvents::OnFadingEnd);
    t.Add("OnCarMoveFinish", &ShopingAnimEvents::OnCarMoveFinish);
    t.Add("OnPickingUp", &ShopingAnimEvents::OnPickingUp);
    t.Add("OnFadingEnd2", &ShopingAnimEvents::OnFadingEnd2);
    t.Add("OnFadingMiddle", &ShopingAnimEvents::OnFadingMiddle);
    t.Add("OnFadingEnd3", &ShopingAnimEvents::OnFadingEnd3);
}

void ShopingAnimEvents::OnFadingEnd() {
    ToChapter([](auto& c) { c.OnFadingEnd(); });
}

void ShopingAnimEvents::OnCarMoveFinish() {
    ToChapter([](auto& c) { c.OnCarMoveFinish(); });
}

void ShopingAnimEvents::OnPickingUp() {
    ToChapter([](auto& c) { c.OnPickingUp(); });
}

void ShopingAnimEvents::OnFadingEnd2() {
    // The numbered event maps to the manager's plain OnFadingEnd.
    ToGameManager([](auto& m) { m.OnFadingEnd(); });
}

void ShopingAnimEvents::OnFadingMiddle() {
    ToGameManager([](auto& m) { m.OnFadingMiddle(); });
}

void ShopingAnimEvents::OnFadingEnd3() {
    ToGameManager([](auto& m) { SetShown(m.screan_fade2, false); });
}
