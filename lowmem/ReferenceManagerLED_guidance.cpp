// The low-memory house's guidance: the glow on the next thing to use, the footstep path, the
// mini-map marker and the use button's icon. Each guidance call is noted in `heard` as well.

#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/TutorialManagerLED.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/rig/SmoothMouseLook.h"

namespace led {

namespace {

using Slots = std::vector<wm::Ref<wm::GameObject>>;

// Null for an empty slot and for an id out of range, so -1 can stand for none.
wm::GameObject* At(const Slots& slots, int id) {
    return id >= 0 && id < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(id)].get() : nullptr;
}

GlowingMaterial_Setting* GlowOf(const Slots& slots, int id) {
    wm::GameObject* slot = At(slots, id);
    return slot ? slot->GetComponent<GlowingMaterial_Setting>() : nullptr;
}

}  // namespace

void ReferenceManagerLED::VisitGuidance(wm::FieldVisitor& v) {
    v.field("highlightedObjects", highlightedObjects);
    v.field("levelPaths", levelPaths);
    v.field("miniMap", miniMap);
    v.field("mapObject", mapObject);
    v.field("btnUse", btnUse);
    v.field("images", images);
    v.field("touchButtonSpriteAnimator", touchButtonSpriteAnimator);
    v.field("ProgressPanel", ProgressPanel);
    v.field("progressbar", progressbar);
    v.field("progressText", progressText);
    v.field("shelfPosition", shelfPosition);
    v.field("shelfView", shelfView);
}

// The result is an index into images, with 0 as the general icon. Names are compared exactly, so
// renaming a scene object drops it back to 0. "WashEmpty" gives 4 with a baby item in hand and 10
// without.
int ReferenceManagerLED::UseIcon(const wm::GameObject& hit) const {
    const std::string& name = hit.name();
    if (name == "basket") return 5;
    if (name == "toilet2" || name == "Toilet") return 9;
    if (name == "WashEmpty") return HasBabyItem ? 4 : 10;
    if (name == "WashEmptyHand") return 10;
    return 0;
}

void ReferenceManagerLED::onItemHit(wm::Collider* collider) {
    ChapterBase::onItemHit(collider);
    // When TutorialAim takes the hit it returns true, and the usual button handling is left out.
    if (!collider || TutorialAim(*collider->gameObject()) || !btnUse) return;
    const int icon = UseIcon(*collider->gameObject());
    // An icon beyond the list keeps the old sprite, but the button still appears: with five
    // images, the 5 of "basket" changes nothing.
    if (touchButtonSpriteAnimator && icon < static_cast<int>(images.size()))
        touchButtonSpriteAnimator->sprite = images[static_cast<size_t>(icon)];
    btnUse->SetActive(true);
}

bool ReferenceManagerLED::TutorialAim(const wm::GameObject& hit) {
    TutorialManagerLED* tutorial = TutorialManagerLED::Instance();
    if (has_to_show_tutorial != 0 || hit.name() != "Choosni" || !tutorial || tutorial->hasActionButtonShown)
        return false;
    // Raised before the tutorial moves on, so this happens once; later aims at the same object
    // return false and take the usual path.
    tutorial->hasActionButtonShown = true;
    // A player who walked and looked without the hints' drags catches up here, so the use
    // step always follows the aim and the pick-up ends the tutorial.
    while (tutorial->Tutorial_Counter < TutorialManagerLED::kUseStep) PlayTutorial();
    // The loop stops at the use step and this call plays it. The loop relies on PlayTutorial
    // advancing Tutorial_Counter.
    PlayTutorial();
    SetPlayerPosition();
    return true;
}

void ReferenceManagerLED::SetPlayerPosition() {
    if (fpsPlayer) fpsPlayer->transform()->SetPosition(shelfPosition);
    // The view is turned only at the first place of the cycle; the position is set in any case.
    if (SmoothMouseLook* look = Look(); look && VariableConstants::current_level_id == 0)
        look->SetAngles(shelfView.x, shelfView.y);
}

void ReferenceManagerLED::EnableGlow(int id, bool val) {
    // Noted before the checks, so a call that lights nothing is recorded too.
    heard.emplace_back("EnableGlow " + std::to_string(id) + (val ? " forced" : ""));
    const bool inRange = id >= 0 && id < static_cast<int>(highlightedObjects.size());
    // Hints glow on the first four levels of the cycle only; a forced glow always lights.
    if (!inRange || (!val && VariableConstants::current_level_id >= 4)) return;
    // Put out before the new slot is looked up, so an id without a glow component still ends the
    // last glow.
    PutOutGlow();
    GlowingMaterial_Setting* glow = GlowOf(highlightedObjects, id);
    if (!glow) return;
    glow->Add_Glowing();
    previous_glow_id = id;
}

// Leaves previous_glow_id alone, so a later PutOutGlow calls Remove_Glowing on the same object
// again if it was the last one lit.
void ReferenceManagerLED::DisableGlow(int id) {
    heard.emplace_back("DisableGlow " + std::to_string(id));
    if (auto* glow = GlowOf(highlightedObjects, id)) glow->Remove_Glowing();
}

void ReferenceManagerLED::PutOutGlow() {
    if (auto* glow = GlowOf(highlightedObjects, previous_glow_id)) glow->Remove_Glowing();
}

void ReferenceManagerLED::activatePath(int id) {
    // A negative id is the call to clear the path, as ResetAllObjects makes it, and is not noted.
    if (id >= 0) heard.emplace_back("activatePath " + std::to_string(id));
    if (previousLevelPathId != -1) SetShown(At(levelPaths, previousLevelPathId), false);
    wm::GameObject* path = At(levelPaths, id);
    // The old path is hidden by now. An unknown id therefore shows none, and previousLevelPathId
    // keeps its old value.
    if (!path) return;
    path->SetActive(true);
    previousLevelPathId = id;
}

void ReferenceManagerLED::SetMapPoint(int val) {
    heard.emplace_back("SetMapPoint " + std::to_string(val));
    SetShown(miniMap, true);
    const LevelManager* levels = levelManager ? levelManager->GetComponent<LevelManager>() : nullptr;
    // The mini-map is shown even for a bad index; only the marker stays where it was.
    if (!mapObject || !levels || val < 0 || val >= static_cast<int>(levels->mapPositions.size())) return;
    // The table holds local positions of the marker, while the overload below takes a world
    // position.
    mapObject->transform()->SetLocalPosition(levels->mapPositions[static_cast<size_t>(val)].position);
    mapObject->SetActive(true);
}

// For a target with no entry in mapPositions, such as the music phone, whose own position is
// passed in.
void ReferenceManagerLED::SetMapPoint(glm::vec3 position) {
    heard.emplace_back("SetMapPoint " + std::to_string(position.x) + " " + std::to_string(position.y) + " " +
                       std::to_string(position.z));
    SetShown(miniMap, true);
    if (!mapObject) return;
    mapObject->transform()->SetPosition(position);
    mapObject->SetActive(true);
}

}  // namespace led
