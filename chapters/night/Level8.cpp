/*
 * Runs the tooth brushing as a chain started by picking up the brush. The pick triggers the paste
 * animation on the hands, and numbered animation events then carry the step on: 0 puts the paste
 * on the brush, 1 swaps the tubes and starts the brushing, 3 takes the paste off, and 2 ends the
 * arm's movement and reports the step to the level manager.
 */
#include "chapters/night/Level8.h"

#include <glm/vec3.hpp>

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level8)

namespace {
const glm::vec3 kBrushInHand{0.074f, -0.017f, 0.098f};
const glm::vec3 kBrushAngles{67.446f, 351.289f, 60.368f};
}  // namespace

void Level8::BindMethods(wm::MethodTable& t) {
    using L = Level8;
    t.Add("OnAnimationEvent", &L::OnAnimationEvent);
    t.Add("OnToothBrushPicked", &L::OnToothBrushPicked);
    t.Add("PlayApplyPasteAnim", &L::PlayApplyPasteAnim);
    t.Add("OnToothPastePicked", &L::OnToothPastePicked);
    t.Add("PlayToothCleanAnim", &L::PlayToothCleanAnim);
    t.Add("PlayToothBrushSound", &L::PlayToothBrushSound);
    t.Add("OnToothBrushFinished", &L::OnToothBrushFinished);
}

void Level8::visit(wm::FieldVisitor& v) {
    v.field("toothpaste_glass", toothpaste_glass);
    v.field("toothpaste_hand", toothpaste_hand);
    v.field("brush_hand", brush_hand);
    v.field("paste_on_brush", paste_on_brush);
}

void Level8::PlayApplyPasteAnim() {
    if (auto* refs = Refs(); refs && refs->handsAnim) refs->handsAnim->SetTrigger("is_putting_paste");
}

void Level8::OnAnimationEvent(int id) {
    switch (id) {
        // SetShown's result is returned only to leave the switch; ids without a case change
        // nothing.
        case 0: return SetShown(paste_on_brush, true);
        case 1:
            SetShown(toothpaste_hand, false);
            SetShown(toothpaste_glass, true);
            return PlayToothCleanAnim();
        case 2:
            if (auto* manager = Manager()) manager->DisableIKAnim();
            return OnToothBrushFinished();
        case 3: return SetShown(paste_on_brush, false);
        default: return;
    }
}

void Level8::PlayToothCleanAnim() {
    // The brush gets its fixed pose in the hand before the arm starts, so the stroke begins from
    // the same grip each time.
    if (brush_hand) {
        brush_hand->transform()->SetLocalPosition(kBrushInHand);
        brush_hand->transform()->SetLocalEulerAngles(kBrushAngles);
    }
    if (auto* manager = Manager()) manager->EnableIKAnim();
    auto* refs = Refs();
    // Without references, an arm object or its animator the trigger is skipped, but the sound
    // below is still scheduled.
    if (auto* arm = refs && refs->ik_object ? refs->ik_object->GetComponent<wm::Animator>() : nullptr)
        arm->SetTrigger("is_brush");
    // The method is passed by name, so renaming it means changing this string and its entry in
    // BindMethods too.
    Invoke("PlayToothBrushSound", kBrushSoundDelay);
}

void Level8::PlayToothBrushSound() {
    if (auto* sounds = Sounds()) sounds->PlayToothBrushSound();
}

void Level8::OnToothBrushFinished() {
    SetShown(toothpaste_hand, false);
    SetShown(brush_hand, false);
    if (auto* sounds = Sounds()) sounds->StopToothBrushSound();
    if (auto* manager = Manager()) manager->OnInstructionComplete(-2);
}

void Level8::OnLevelSkip() {
    SetShown(toothpaste_hand, false);
    SetShown(brush_hand, false);
}
