/*
 * Toggles a two-door wardrobe and its contents, in the house as well as in the supermarket
 * chapter. Both doors get the same flag, and the first one's animator is read as the state of the
 * pair. DoorGuard can refuse a use and switches the contents. The running chapter decides which
 * sound manager plays the clip.
 */
#include "chapters/house/OpenWardrobe.h"

#include "chapters/house/DoorGuard.h"
#include "chapters/house/HouseControllerCalls.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(OpenWardrobe)

namespace {
// The variable exists for its initializer, which registers the class's reset during static
// initialization.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("OpenWardrobe", [] { OpenWardrobe::Reset(); });
}

void OpenWardrobe::BindMethods(wm::MethodTable& t) {
    t.Add("PickUpItem", &OpenWardrobe::PickUpItem);
    t.Add("HideInnerObjects", &OpenWardrobe::HideInnerObjects);
    t.Add("SetIsDoorCloseOpen", &OpenWardrobe::SetIsDoorCloseOpen);
}

void OpenWardrobe::visit(wm::FieldVisitor& v) {
    v.field("_animator1", _animator1);
    v.field("_animator2", _animator2);
    v.field("pickup_clip_sound", pickup_clip_sound);
    v.field("fullSound", fullSound);
    v.field("objectToOnOff", objectToOnOff);
}

void OpenWardrobe::Start() { myTransform = transform(); }

// Both door flags are cleared each time the component is enabled; the contents are left as they
// are.
void OpenWardrobe::OnEnable() { SetDoors(false); }

void OpenWardrobe::PickUpItem() {
    if (!DoorGuard::Accept(*this, isDoorIsOpening)) return;
    if (HouseControllerCalls::Present()) HouseControllerCalls::Unglow(30);
    // Only the first animator is asked. If it is missing, each use counts as opening.
    const bool open = _animator1 && _animator1->GetBool("isOpen");
    SetupDoors(!open);
    // `open` is the state before this use, so closing plays pickup_clip_sound and opening plays
    // fullSound.
    const auto& clip = open ? pickup_clip_sound : fullSound;
    // In the supermarket's first level the wardrobe holds the blanket: it glows once opened.
    if (auto* shop = RunningChapter::As<ReferenceManager_Shoping>()) {
        if (auto* sounds = SoundManager_Shoping::Instance(); sounds && clip) sounds->PlaySoundAtPlayerPosition(clip, 0.75f);
        if (ReferenceManager_Shoping::currentLevel == VariableConstants::LEVEL_MARKET_BLANKET_PURSE_CARD)
            shop->EnableGlow(1, false);
        // The return keeps the house's sound call below from playing the clip as well.
        return;
    }
    if (clip) HouseControllerCalls::PlayAtPlayer(clip, 0.75f);
}

// Doors and contents change together here, while SetDoors alone moves just the doors.
void OpenWardrobe::SetupDoors(bool isOpen) {
    SetDoors(isOpen);
    SetupInnerObjects(isOpen);
}

void OpenWardrobe::SetupInnerObjects(bool val) { DoorGuard::Contents(*this, objectToOnOff, val); }

void OpenWardrobe::HideInnerObjects() { DoorGuard::SetActive(objectToOnOff, false); }

void OpenWardrobe::SetDoors(bool open) {
    if (_animator1) _animator1->SetBool("isOpen", open);
    if (_animator2) _animator2->SetBool("isOpen", open);
}
