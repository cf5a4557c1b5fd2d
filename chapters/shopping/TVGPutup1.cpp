/*
 * Undoes TVGPickup's changes to the hands and shows the wall TV in place of this marker, which
 * starts to glow three seconds after it is enabled.
 */
#include "chapters/shopping/TVGPutup1.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"
#include "player/GlowingMaterial_Setting.h"

WM_REGISTER_COMPONENT(TVGPutup1)

namespace {
constexpr int kWallTvGlow = 4;
constexpr float kGlowDelay = 3;
}  // namespace

void TVGPutup1::BindMethods(wm::MethodTable& t) { t.Add("Glow", &TVGPutup1::Glow); }

void TVGPutup1::OnEnable() { Invoke("Glow", kGlowDelay); }

void TVGPutup1::Glow() {
    if (auto* glow = gameObject()->GetComponent<GlowingMaterial_Setting>()) glow->Add_Glowing();
}

bool TVGPutup1::Use(ReferenceManager_Shoping& c) {
    c.EnableGlow(kWallTvGlow, true);
    if (auto* glow = gameObject()->GetComponent<GlowingMaterial_Setting>()) glow->Remove_Glowing();
    SelfOff();
    Show(c.tv_hands, false);
    Show(c.tv_on_wall, true);
    Show(c.hands_body, true);
    c.SetHandsJewlary(true);
    c.OnInstructionComplete();
    c.EnableGlow(kWallTvGlow, true);
    // The step was closed above so that the glow could be set again after it; returning true would
    // close a second step.
    return false;
}
