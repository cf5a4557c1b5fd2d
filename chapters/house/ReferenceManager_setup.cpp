// The staging of each house level type over the neutral state of the object reset: which
// props show and take the use-ray, the chore flags a type starts from and its first
// guidance (map point, footstep path, glow).

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/KidPickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/Kid.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "frontend/TaskListManager.h"
#include "player/Baby.h"
#include "player/GlowingMaterial_Setting.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

constexpr int kWantedToy = 8;     // the toy level always asks for the truck
constexpr int kToyGlowBase = 14;  // toy glows follow the toy ids
constexpr float kWantedToyGrowth = 1.4f;
constexpr float kCrawlStartMove = 0.5f;  // seconds before the baby is put on the floor

void Usable(wm::GameObject* o, bool on) {
    if (!o) return;
    if (auto* collider = o->GetComponent<wm::Collider>()) collider->SetEnabled(on);
}

void Usable(const Obj& o, bool on) { Usable(o.get(), on); }

void Glowing(const Obj& o) {
    if (!o) return;
    o->SetActive(true);
    if (auto* glow = o->GetComponent<GlowingMaterial_Setting>()) glow->Add_Glowing();
}

wm::Material* MaterialOf(const Obj& o) {
    auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr;
    return renderer ? renderer->material().get() : nullptr;
}

// The milk pack on the counter and its twin in the hand both look like milk.
void MilkPackReady(const ReferenceManager& h) {
    SetShown(h.milkKitchen, true);
    if (h.milkTextures.empty()) return;
    const auto milk = wm::Texture::Named(h.milkTextures[0]);
    if (auto* pack = MaterialOf(h.milkKitchen)) pack->SetMainTexture(milk);
    if (h.milkHand && h.milkHand->transform()->childCount() > 0)
        if (auto* hand = MaterialOf(h.milkHand->transform()->GetChild(0)->gameObject())) hand->SetMainTexture(milk);
}

void SetTintAlpha(const Obj& o, float alpha) {
    auto* material = MaterialOf(o);
    if (!material) return;
    wm::Color tint = material->GetColor("_Tint");
    tint.a = alpha;
    material->SetColor("_Tint", tint);
}
}  // namespace

void ReferenceManager::SetupLevelByType(int level_no) {
    switch (level_no) {
        case VC::LEVEL_CHOOSNI_SIMPLE: return SetupPacifier();
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE: return SetupDiaperChange();
        case VC::LEVEL_FIND_TOY_SIMPLE: return SetupFindToy();
        case VC::LEVEL_FEEDER_SIMPLE: return SetupFeeder();
        case VC::LEVEL_MAKE_BREAKFAST_FOR_KID: return SetupBreakfast();
        case VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID: return SetupSchoolBag();
        case VC::LEVEL_FOOD_SIMPLE: return SetupFood();
        case VC::LEVEL_DIAPER_AND_POWDER: return SetupDiaperPowder();
        case VC::LEVEL_PLAY_MUSIC_DEVICE: return SetupMusic();
        case VC::LEVEL_MOTHER_POOP_SIMPLE: return SetupMotherPoop();
        case VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING: return SetupCrawlingToys();
        default: return;  // the later types come with their own set-ups
    }
}

void ReferenceManager::SetupInstructionListExtras(int) {}

void ReferenceManager::HideLevelObjects(int type) {
    // An id outside the props is refused rather than trusted.
    auto* levels = Levels();
    if (!levels || type < 0 || type >= static_cast<int>(levels->LevelMainObjectList.size())) return;
    if (auto& props = levels->LevelMainObjectList[static_cast<size_t>(type)]) props->SetActive(false);
}

// ---- shared groups ---------------------------------------------------------------------------------

void ReferenceManager::FaceFree() {
    Usable(diapperCollider, false);
    Usable(faceCollider, true);
}

void ReferenceManager::DiaperWorn() {
    Usable(diapperCollider, true);
    SetShown(diapperCrib, true);
    if (diapperCrib)
        if (auto* renderer = diapperCrib->GetComponent<wm::Renderer>()) renderer->SetEnabled(true);
    Usable(faceCollider, false);
    VC::SetMateraial(diapperCrib.get(), 1);
}

// ---- types 0 to 9 ----------------------------------------------------------------------------------

void ReferenceManager::SetupPacifier() {
    SetShown(ringChoosni, true);
    SetMapPoint(32);
    if (weaponCamera)
        if (auto* camera = weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = 0.16f;
    activatePath(8);
    SetShown(choosniKitchen, true);
    EnableGlow(0, false);
    for (const Obj& point : level_1_colliders) Glowing(point);
    FaceFree();
    isWashed = true;
    progress = 0;
    is_start_baby_cry = true;
    if (has_to_show_tutorial != 0 || !current_level_obj) return;
    // The clock shows the level's time and stands still while the tutorial plays.
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(current_level_obj->_level_time);
    Invoke("PauseTimer", 1);
}

void ReferenceManager::SetupDiaperChange() {
    SetMapPoint(1);
    hastoWashHands = true;
    activatePath(61);
    for (const Obj* diaper : {&diapper1, &diapper2, &diapper3}) SetShown(*diaper, true);
    if (auto* env = EnvironmentManager::Instance()) {
        Usable(env->drawer, true);
        SetShown(env->drawer_collider, true);
        Usable(env->drawer_collider, true);
    }
    Usable(basketWashroom, true);
    DiaperWorn();
    SetTintAlpha(diapperCrib, 1);
    EnableGlow(5, false);
    isThrownToBasket = isCleanDiapperPickedUp = hasBabyDiaper = isHandWashed = false;
    is_start_baby_cry = true;
}

void ReferenceManager::SetupFindToy() {
    activatePath(33);
    FaceFree();
    RequiredToyId = kWantedToy;
    SetMapPoint(19);
    activatePath(33);
    for (size_t i = 0; i < babyToys.size() && i < roomToys.size(); ++i) {
        if (static_cast<int>(i) == RequiredToyId || !roomToys[i]) continue;
        roomToys[i]->SetTag("Untagged");
        Usable(roomToys[i], false);
    }
    if (RequiredToyId < static_cast<int>(roomToys.size()))
        if (const Obj& toy = roomToys[static_cast<size_t>(RequiredToyId)]) {
            if (toy->transform()->childCount() > 0) toy->transform()->GetChild(0)->gameObject()->SetActive(true);
            Usable(toy, true);
            toy->SetTag("Usable");
            GrowWantedToy(toy);
        }
    EnableGlow(RequiredToyId + kToyGlowBase, false);
    ShowWantedToyTexts(VC::LEVEL_FIND_TOY_SIMPLE);
    StopAllBabyAnims();
    is_start_baby_cry = true;
}

void ReferenceManager::SetupCrawlingToys() {
    activatePath(33);
    for (size_t i = 0; i < babyToys.size() && i < roomToys.size(); ++i) Usable(roomToys[i], true);
    FaceFree();
    // Toys 0 to 8 can be asked for, but never the pig (7), nor the red truck (9).
    do RequiredToyId = wm::Random::Range(0, 9);
    while (RequiredToyId == 7);
    struct Guide { int mapPoint, path; };
    const Guide guide = RequiredToyId <= 3 ? Guide{17, 59}
                        : RequiredToyId <= 5 ? Guide{18, 58}
                        : RequiredToyId == 6 ? Guide{20, 60}
                                             : Guide{19, 33};
    SetMapPoint(guide.mapPoint);
    activatePath(guide.path);
    EnableGlow(RequiredToyId + kToyGlowBase, true);
    if (RequiredToyId < static_cast<int>(roomToys.size()))
        if (const Obj& toy = roomToys[static_cast<size_t>(RequiredToyId)]) GrowWantedToy(toy);
    ShowWantedToyTexts(VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING);
    CrawlBabyOffTheCradle();
}

// The wanted toy stands out, bigger than the others, until the level's reset.
void ReferenceManager::GrowWantedToy(const wm::Ref<wm::GameObject>& toy) {
    selectedToyScale = toy->transform()->localScale();
    hasToySizeIncreased = true;
    toy->transform()->SetLocalScale(selectedToyScale * kWantedToyGrowth);
}

// The instruction, the step and the checklist's first row name the wanted toy.
void ReferenceManager::ShowWantedToyTexts(int levelType) {
    auto* texts = MsgArray::Instance();
    if (!texts) return;
    const auto row = static_cast<size_t>(levelType);
    auto named = [&](const MsgArray::Rows& rows) {
        return row < rows.size() && !rows[row].empty() ? texts->WithToyName(rows[row][0], RequiredToyId)
                                                       : std::string();
    };
    if (msgTxt) msgTxt->text = named(texts->msgList);
    if (currentTaskMsg) currentTaskMsg->text = named(texts->taskMsgList);
    if (auto* tasks = TaskListManager::Instance()) tasks->SetupTaskItem(0, named(texts->taskMsgList2));
}

// The baby leaves the cradle for the floor and sets off crawling.
void ReferenceManager::CrawlBabyOffTheCradle() {
    StopAllBabyAnims();
    SetBabyCryAnim(false);
    Baby* model = baby ? baby->GetComponent<Baby>() : nullptr;
    if (!model) return;
    const ObjectPosition& start = model->transform2;
    IMoveObjectToOtherPosition(baby.get(), nullptr, true, false, start.localPosition, start.localRotaion,
                               start.localScale, kCrawlStartMove);
    model->SetBabySitIdleAnim(false);
    model->SetBabySitIdleAnim(true);
    if (auto* agent = baby->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(true);
    model->StartCrawling();
}

void ReferenceManager::SetupFeeder() {
    SetMapPoint(0);
    activatePath(0);
    SetShown(feederKitchen, true);
    FaceFree();
    if (!level_1_colliders.empty()) Glowing(level_1_colliders[0]);
    isWashed = isMilkAdded = false;
    MilkPackReady(*this);
    is_start_baby_cry = true;
    progress = 0;
    EnableGlow(7, false);
}

void ReferenceManager::SetupBreakfast() {
    SetShown(kid_hi_trigger_object, true);
    SetKid1Active(true);
    isToasting_bread = false;
    SetShown(toast1, false);
    SetShown(toast2, false);
    SetShown(jelly_jar, true);
    SetShown(butter_jar, true);
    StageBreakfastSpreads();
    Usable(jelly_jar, false);
    Usable(butter_jar, false);
    SetShown(breads_plate, true);
    if (auto* env = EnvironmentManager::Instance()) Usable(env->fridgeDoorUpper, false);
    if (active_kid) {
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) {
            kid->PlayKidSitIdleAnim(true);
            kid->PlaykidSitIdleAnimsBoth();
        }
        if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
        active_kid->transform()->SetEulerAngles({-3.3f, 0, 0});
        if (auto* animator = active_kid->GetComponentInChildren<wm::Animator>()) animator->applyRootMotion = false;
    }
    Usable(toaster, true);
    hasToasted = has_breads_in_plate = is_plate_on_table = is_jam_on_table = has_toast_plate = false;
    has_jam = true;
    is_kid_eating = has_kid_eated = false;
    SetShown(toaster, true);
    SetShown(jam_table, true);
    SetMapPoint(0);
    activatePath(0);
    EnableGlow(31, true);
}

void ReferenceManager::SetupSchoolBag() {
    if (auto* env = EnvironmentManager::Instance()) SetShown(env->garage_gate, false);
    SetKid1Active(true);
    SetShown(mom_enter_garage_1, true);
    SetShown(mom_enter_garage_2, true);
    Usable(kid_table, false);
    if (school_bus) {
        school_bus->SetActive(false);
        if (auto* animator = school_bus->GetComponentInChildren<wm::Animator>()) animator->SetBool("isOpen", false);
        school_bus->transform()->SetLocalPosition({36.62895f, -1.749737f, 23.57008f});
    }
    if (active_kid) {
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) kid->StopAllAnims();
        if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
        // He starts by the door of his room and, at the level's start, walks to the hall.
        if (auto* walker = KidWalker()) {
            walker->PlaceAtPose(3);
            VC::CURRENT_DESTINATION = walker->targets[1];
        }
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) kid->PlayKidIdleAnim(true);
    }
    SetShown(bag_room, true);
    Usable(bag_room, true);
    has_bag_in_hand = false;
    SetMapPoint(13);
    SetShown(footSteps, false);
    SetShown(hintButton, true);
    EnableGlow(69, true);
    activatePath(39);
}

void ReferenceManager::SetupFood() {
    SetMapPoint(10);
    // every dish glows, so the player sees what there is to eat; each goes as it is eaten
    for (const Obj& food : foods) {
        SetShown(food, true);
        Glowing(food);
    }
    HungerLevel = 0.15f;
    if (healthBar) healthBar->SetValue(HungerLevel);
    if (healthText) healthText->text = std::to_string(static_cast<int>(HungerLevel * 100 + 0.5f)) + "%";
    activatePath(0);
    Usable(diapperCollider, false);
    Usable(faceCollider, false);
}

void ReferenceManager::SetupDiaperPowder() {
    SetMapPoint(1);
    DiaperWorn();
    isThrownToBasket = isPowderd = false;
    hastoWashHands = true;
    isDiaperCleen = false;
    activatePath(5);
    SetShown(powder, true);
    isHandWashed = false;
    if (progressbar) progressbar->SetValue(0);
    powderLevel = 0;
    if (progressText) progressText->text = "0%";
    for (const Obj* diaper : {&diapper1, &diapper2, &diapper3}) {
        SetShown(*diaper, true);
        Usable(*diaper, false);
    }
    if (auto* env = EnvironmentManager::Instance()) {
        Usable(env->drawer, false);
        Usable(env->drawer_collider, false);
    }
    is_start_baby_cry = true;
}

void ReferenceManager::SetupMusic() {
    is_start_baby_cry = true;
    SetShown(music_phone, true);
    EnableGlow(37, true);
    Usable(faceCollider, true);
    if (music_phone) SetMapPoint(music_phone->transform()->position());
    activatePath(56);
    // The last clip is never the one asked for; without clips the first is.
    auto* sounds = SoundsManager::Instance();
    const int clips = sounds ? static_cast<int>(sounds->baby_phone_sounds.size()) : 0;
    RequiredToyId = clips > 1 ? wm::Random::Range(0, clips - 1) : 0;
    selectedToyId = 0;
}

void ReferenceManager::SetupMotherPoop() {
    SetMapPoint(7);
    activatePath(22);
    wanaPoop = true;
    if (poopBar) poopBar->SetValue(0.9f);
    hastoWashHands = true;
    if (poopText) poopText->text = "90%";
    EnableGlow(63, true);
}
