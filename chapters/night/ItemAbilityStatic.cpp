/*
 * Works through PickUpItem, which leans on the static helpers of ItemAbility for the cover, the
 * current step and the target test. Whether a door is open is kept nowhere but in its animator's
 * isOpen flag, so each use reads that flag and writes its opposite. Hiding the contents and
 * bringing the controls back happen later, through Invoke calls on names that BindMethods
 * registers.
 */
#include "chapters/night/ItemAbilityStatic.h"

#include "chapters/night/ItemAbility.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(ItemAbilityStatic)

void ItemAbilityStatic::BindMethods(wm::MethodTable& t) {
    t.Add("ShowCFCanvas", &ItemAbilityStatic::ShowCFCanvas);
    t.Add("HideInnerObjects", &ItemAbilityStatic::HideInnerObjects);
}

void ItemAbilityStatic::visit(wm::FieldVisitor& v) {
    v.field("interaction_Type", interaction_Type);
    v.field("item_id", item_id);
    v.field("click_sound", click_sound);
    v.field("animators", animators);
    v.field("OnStaticItemClick", OnStaticItemClick);
    v.field("updateInnerItems", updateInnerItems);
    v.field("objectToOnOff", objectToOnOff);
}

void ItemAbilityStatic::FlipDoors() {
    for (const auto& door : animators) {
        if (!door) continue;
        // The contents follow the state being entered. With isOpen false they are shown at once;
        // with isOpen true they are hidden only after kHideInside, 1 second, so they stay in view
        // as the door starts to close.
        const bool open = door->GetBool("isOpen");
        SetupInnerObjects(!open);
        door->SetBool("isOpen", !open);
    }
}

void ItemAbilityStatic::PickUpItem() {
    if (ItemAbility::CoverUp()) Invoke("ShowCFCanvas", kCoverBack);
    FlipDoors();
    Instruction* step = ItemAbility::CurrentStep();
    // The step is dereferenced only once IsTarget has accepted it.
    if (ItemAbility::IsTarget(*gameObject(), step)) {
        ItemAbility::UseTarget(*gameObject(), *step, click_sound);
    } else if (interaction_Type == Interaction_Type::INTERACTABLE) {
        auto* sounds = SoundManager_Main::Instance();
        if (sounds && click_sound)
            sounds->PlaySoundAtPlayerPosition(click_sound, 0.9f);
        else if (sounds)
            sounds->PlayClickSound2();
    }
    OnStaticItemClick.Invoke();
}

void ItemAbilityStatic::SetupInnerObjects(bool val) {
    if (!updateInnerItems) return;
    if (!val) {
        Invoke("HideInnerObjects", kHideInside);
        return;
    }
    for (const auto& inside : objectToOnOff) SetShown(inside, true);
}

void ItemAbilityStatic::HideInnerObjects() {
    for (const auto& inside : objectToOnOff) SetShown(inside, false);
}

void ItemAbilityStatic::ShowCFCanvas() {
    if (!NC_ReferenceManager::Instance()) return;
    if (auto* ui = NC_UIManager::Instance()) ui->ShowCFCanvas();
}
