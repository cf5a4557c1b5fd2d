#include "chapters/house/CribPickup.h"

#include "chapters/house/MsgArray.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/GlowingMaterial_Setting.h"

WM_REGISTER_COMPONENT(CribPickup)

namespace {
using VC = VariableConstants;

constexpr int kBabyGlow = 2;
constexpr int kTutorialGiveStep = 4;

void Show(const wm::Ref<wm::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Holds(const ReferenceManager& house, const char* name) { return house.BabyItem && house.BabyItem->name() == name; }

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}
}  // namespace

void CribPickup::visit(wm::FieldVisitor& v) {
    v.field("cribChoosni", cribChoosni);
    v.field("cribFeeder", cribFeeder);
}

void CribPickup::Start() { myTransform = transform(); }

void CribPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    if (house->HasBabyItem) return WithItem();
    // With empty hands the baby is lifted only in the bath, cerelac and pram levels, whose
    // chores come with those levels; everywhere else it is a refusal.
    PickupSounds::ErrorClick();
}

void CribPickup::WithItem() {
    ReferenceManager& house = *ReferenceManager::Instance();
    if (VC::current_level_id <= 3) house.DisableGlow(kBabyGlow);
    const bool toyLevel =
        house.currentLevel == VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING || house.currentLevel == VC::LEVEL_FIND_TOY_SIMPLE;
    if (toyLevel && house.isToy) return GiveToy();
    if (Holds(house, "Feeder")) return GiveFeeder();
    if (Holds(house, "Choosni")) return GivePacifier();
}

void CribPickup::GiveToy() {
    ReferenceManager& house = *ReferenceManager::Instance();
    if (house.selectedToyId != house.RequiredToyId) {
        PickupSounds::ErrorClick();
        auto* texts = MsgArray::Instance();
        if (house.currentTaskMsg && texts && InRange(texts->taskMsgList, house.currentLevel) &&
            !texts->taskMsgList[house.currentLevel].empty())
            house.currentTaskMsg->text = texts->WithToyName(texts->taskMsgList[house.currentLevel][0], house.RequiredToyId);
        return house.showErrorMsg();
    }
    PickupSounds::PickupAt(transform()->position());
    house.isToy = false;
    if (InRange(house.babyToys, house.previousSelectedToyId)) Show(house.babyToys[house.previousSelectedToyId], false);
    if (InRange(house.handToys, house.selectedToyId)) Show(house.handToys[house.selectedToyId], false);
    if (InRange(house.babyToys, house.selectedToyId)) Show(house.babyToys[house.selectedToyId], true);
    house.previousSelectedToyId = house.selectedToyId;
    if (house.baby)
        if (auto* animator = house.baby->GetComponentInChildren<wm::Animator>()) animator->SetBool("isHappy", true);
    house.ShowCompleteDialog();
}

void CribPickup::GiveFeeder() {
    ReferenceManager& house = *ReferenceManager::Instance();
    if (!house.isWashed) {
        PickupSounds::ErrorClick();
        return house.showErrorMsg();
    }
    if (!house.isMilkAdded) {
        PickupSounds::ErrorClick();
        return house.showErrorMsg2();
    }
    PickupSounds::PickupAt(transform()->position());
    Show(house.feederHands, false);
    Show(cribFeeder, true);
    house.HasBabyItem = false;
    if (cribFeeder) {
        wm::Transform* feeder = cribFeeder->transform();
        for (int i = 0; i < 2 && i < feeder->childCount(); ++i) VC::SetMateraial(feeder->GetChild(i)->gameObject(), 1);
    }
    house.SetBabyDrinkingMilkAnim(true);
    if (house.currentLevel == VC::LEVEL_FEEDER_SIMPLE) return house.ShowCompleteDialog();
    if (house.currentLevel != VC::LEVEL_FEEDER_AND_BLANKET_TV) return;
    house.hasGivenMilk = true;
    VC::EnableCollider(house.roomBlanket.get(), true);
    VC::SetMessage(7);
    if (house.diapperCrib2) {
        house.diapperCrib2->SetActive(false);
        if (auto* skin = house.diapperCrib2->GetComponent<wm::SkinnedMeshRenderer>()) skin->SetEnabled(false);
    }
    house.activatePath(21);
    house.SetMapPoint(6);
}

void CribPickup::GivePacifier() {
    ReferenceManager& house = *ReferenceManager::Instance();
    if (!house.isWashed) return house.showErrorMsg();  // no sound: the dialog says it
    PickupSounds::PickupAt(transform()->position());
    if (auto* tutorial = TutorialManager::Instance();
        house.has_to_show_tutorial == 0 && tutorial && tutorial->Tutorial_Counter == kTutorialGiveStep)
        tutorial->PlayTutorial();
    Show(house.choosniHands, false);
    Show(cribChoosni, true);
    house.SetBabyDrinkingMilkAnim(true);
    house.ShowCompleteDialog();
    house.HasBabyItem = false;
    for (auto& point : house.level_1_colliders) {
        if (!point) continue;
        point->SetActive(false);
        if (auto* glow = point->GetComponent<GlowingMaterial_Setting>()) glow->Remove_Glowing();
    }
}
