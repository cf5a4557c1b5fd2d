/*
 * Holds the stateless steps of handing over an item: pick it from the back, find a free slot, work
 * out where it lands and send it there on a Slerper. The caller keeps the list of taken slots.
 */
#include "minigames/arcade/stacking/DropOffStep.h"

#include <algorithm>

#include "engine/core/World.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ReferenceManager.h"
#include "minigames/arcade/stacking/Slerper.h"

namespace DiaperGame {

int DropOffStep::EmptySlot(const std::vector<InputAreaInfo>& taken, int slots) {
    // Slots 0 and 2 taken out of 4 give 1; entries at -1 match no slot and so block none.
    for (int s = 0; s < slots; ++s)
        if (std::none_of(taken.begin(), taken.end(), [s](const InputAreaInfo& e) { return e.occupiedPosition == s; }))
            return s;
    return -1;
}

wm::Transform* DropOffStep::TopmostOfKind(const PlayerManager& carrier, std::string_view kindTag) {
    const auto items = carrier.Items();
    // Searched backwards, as the topmost item is the last in the list.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->gameObject()->CompareTag(kindTag)) return *it;
    return nullptr;
}

glm::vec3 DropOffStep::LandingPoint(const wm::Transform& area, int slot, bool diaper) {
    if (slot < 0 || slot >= area.childCount()) return area.position();
    return area.GetChild(slot)->position() + glm::vec3(0, diaper ? kDiaperLift : 0, 0);
}

void DropOffStep::SendAlongArc(wm::Transform& item, const glm::vec3& from, const glm::vec3& to, wm::Transform& area) {
    auto* arc = item.GetComponent<Slerper>();
    if (!arc) arc = item.gameObject()->AddComponent<Slerper>();
    arc->destSelf = false;
    arc->journeyTime = kArcTime;
    arc->speed = 1;
    arc->startPos = from;
    arc->endPos = to;
    item.SetParent(&area);
    item.SetLocalRotation(glm::quat(1, 0, 0, 0));
    arc->StartMoving();
    // The arc is given 0.3 s and its component goes after 0.6 s, which leaves time to land; only
    // the Slerper is destroyed, not the item.
    wm::Destroy(arc, kSettleTime);
}

void DropOffStep::ShowBurst() {
    const auto* refs = ReferenceManager::Instance();
    if (!refs || !refs->moneyParticles) return;
    // Switched off first so that a burst that is already active starts again.
    refs->moneyParticles->SetActive(false);
    if (refs->particlesTransform)
        refs->moneyParticles->transform()->SetPosition(refs->particlesTransform->transform()->position());
    refs->moneyParticles->SetActive(true);
}

}  // namespace DiaperGame
