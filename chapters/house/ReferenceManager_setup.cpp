// The staging of each house level type over the neutral state of the object reset: which
// props show and take the use-ray, the chore flags a type starts from and its first
// guidance (map point, footstep path, glow).

#include <initializer_list>

#include "chapters/house/EnvironmentManager.h"
#include "chapters/house/KidPickup.h"
#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TapHandle.h"
#include "core/CountDownTimer.h"
#include "core/Kid.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/SetUsable.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "frontend/TaskListManager.h"
#include "player/Baby.h"
#include "player/FPSPlayer.h"
#include "player/GlowingMaterial_Setting.h"

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

// Serves as an index into roomToys, which SetupFindToy checks against the list's size before use;
// the glow and the texts are picked by the same number.
constexpr int kWantedToy = 8;     // the toy level always asks for the truck
// Toy 0 has glow 14 and toy 8 has glow 22, so the glow list and the toy list must keep the same
// order.
constexpr int kToyGlowBase = 14;  // toy glows follow the toy ids
// Multiplies the toy's own local scale on all three axes: a toy scaled 0.5 grows to 0.7.
constexpr float kWantedToyGrowth = 1.4f;
constexpr float kCrawlStartMove = 0.5f;  // seconds before the baby, or the kid, is put in place
constexpr float kToothBrushReach = 2.5f;  // the kid at the basin is further off than a prop
// Map points of our house where a level's first object stands apart from the point its
// chores share with other levels.
constexpr int kCradlePoint = 1;
constexpr int kFreezerPoint = 42;
constexpr int kLoungeWardrobePoint = 43;
constexpr int kWashingMachinePoint = 18;
constexpr int kMapPowder = 55, kPathToPowder = 77;

// The object is activated whether or not it carries the glow component, so a prop without one is
// still shown.
void Glowing(const Obj& o) {
    if (!o) return;
    o->SetActive(true);
    if (auto* glow = o->GetComponent<GlowingMaterial_Setting>()) glow->Add_Glowing();
}

// Gives null when the object or its renderer is missing, so callers test the result before use.
// What comes back is a bare pointer taken out of the renderer's reference; the callers here use it
// at once and do not keep it.
wm::Material* MaterialOf(const Obj& o) {
    auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr;
    return renderer ? renderer->material().get() : nullptr;
}

// The milk pack on the counter and its twin in the hand both look like milk.
void MilkPackReady(const ReferenceManager& h) {
    // The pack is shown before the texture list is checked, so with no textures it still appears
    // in the look it last had. Setting entry 0 again matters because SetupCerilac puts entry 1,
    // the water, on these same two objects.
    SetShown(h.milkKitchen, true);
    if (h.milkTextures.empty()) return;
    const auto milk = wm::Texture::Named(h.milkTextures[0]);
    if (auto* pack = MaterialOf(h.milkKitchen)) pack->SetMainTexture(milk);
    // In the hand the look sits on the first child and not on milkHand itself, and GetChild(0)
    // needs the count checked first.
    if (h.milkHand && h.milkHand->transform()->childCount() > 0)
        if (auto* hand = MaterialOf(h.milkHand->transform()->GetChild(0)->gameObject())) hand->SetMainTexture(milk);
}

// An empty texture name leaves the material's present texture in place instead of looking up a
// texture with no name.
void SetMainTexture(const Obj& o, const std::string& texture) {
    if (auto* material = MaterialOf(o); material && !texture.empty()) material->SetMainTexture(wm::Texture::Named(texture));
}

// The clean diapers wait in sight on the chest, its drawer shut: they come later in the chore.
void CleanDiapersOnShow(const ReferenceManager& h) {
    // SetupDiaperChange shows the same three diapers but leaves their use alone and opens the
    // drawer and its collider to the use-ray. In the levels that call this helper, all of these
    // have to be made usable later in the chore.
    for (const Obj* diaper : {&h.diapper1, &h.diapper2, &h.diapper3}) {
        SetShown(*diaper, true);
        SetUsable(*diaper, false);
    }
    if (auto* env = EnvironmentManager::Instance()) {
        SetUsable(env->drawer, false);
        SetUsable(env->drawer_collider, false);
    }
}

// Switches the drawing alone: the object stays active and its other components go on working. The
// object is seen when this switch and SetShown are both on, so code that brings a diaper back has
// to set both.
void RendererOn(const Obj& o, bool on) {
    if (!o) return;
    if (auto* renderer = o->GetComponent<wm::Renderer>()) renderer->SetEnabled(on);
}

void StopParticles(const wm::Ref<wm::ParticleSystem>& p) {
    if (p) p->Stop();
}

// The whole colour is read, changed in its alpha and written back, so the red, green and blue of
// the tint stay as they were.
void SetTintAlpha(const Obj& o, float alpha) {
    auto* material = MaterialOf(o);
    if (!material) return;
    wm::Color tint = material->GetColor("_Tint");
    tint.a = alpha;
    material->SetColor("_Tint", tint);
}
}  // namespace

// Runs the one staging method that belongs to a level type. A type with no case changes nothing
// here; the home work, tooth brush and under-table types are such types and get their props from
// SetupInstructionListExtras. A new level type needs a case in one of the two switches, or it
// starts with the bare reset state.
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
        case VC::LEVEL_Watch_TV: return SetupWatchTV();
        case VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES: return SetupKidBagAndClothes();
        case VC::LEVEL_CHICKEN_OVEN: return SetupChickenOven();
        case VC::LEVEL_DIAPER_AND_WASH_BABY: return SetupDiaperAndBath();
        case VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES: return SetupPowderAndClothes();
        case VC::LEVEL_PRAM_BABY: return SetupPram();
        case VC::LEVEL_MAKE_COFEE_SIMPLE: return SetupCoffee();
        case VC::LEVEL_EXTINGUISH_FIRE: return SetupFire();
        case VC::LEVEL_MAKE_CERILAC_SIMPLE: return SetupCerilac();
        case VC::LEVEL_FEED_CERILAC: return SetupFeedCerilac();
        case VC::LEVEL_WASH_CLOTHES_SIMPLE: return SetupWashClothes();
        case VC::LEVEL_WASH_BABY_AND_CLEAN_POOP: return SetupBathAndPoop();
        case VC::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE: return SetupBabyInMachine();
        case VC::LEVEL_WASH_PLATES: return SetupWashPlates();
        case VC::LEVEL_WASH_BABY_AND_CLEAN_PEE: return SetupBathAndPee();
        case VC::LEVEL_FEEDER_AND_BLANKET_TV: return SetupBedtimeMilk();
        case VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING: return SetupCrawlingToys();
        default: return;
    }
}

// The list-driven types stage their steps themselves; a few props around them are set here.
void ReferenceManager::SetupInstructionListExtras(int level_no) {
    // None of these three types has a case in SetupLevelByType, so the two switches do not stage
    // the same level twice.
    switch (level_no) {
        case VC::LEVEL_KID_HOME_WORK: return SetupNoteBookDialog();
        case VC::LEVEL_KID_TOOTH_BRUSH: return SetupToothBrushExtras();
        case VC::LEVEL_BABY_UNDER_TABLE: return SetupUnderTableExtras();
        default: return;
    }
}

// The baby under the table is put back through the cradle's door, whatever the scene's list names.
void ReferenceManager::PointUnderTableStepAtCribDoor(int level_no) {
    // Changes the third step of the under-table level in the shared level table. The list is taken
    // by reference, so the new target stays in the table after this call, and running it again has
    // no further effect.
    auto* env = EnvironmentManager::Instance();
    auto* levels = Levels();
    if (level_no != VC::LEVEL_BABY_UNDER_TABLE || !env || !env->cribDoor || !levels) return;
    // By now level_no equals the under-table constant, so the upper bound is the one left to test
    // before indexing.
    if (level_no >= static_cast<int>(levels->levels_data.size())) return;
    auto& steps = levels->levels_data[static_cast<size_t>(level_no)]._instructions;
    // The step sits at index 2, so a list of two steps or fewer is left as it is.
    if (steps.size() > 2) steps[2].instruction_object = env->cribDoor;
}

void ReferenceManager::HideLevelObjects(int type) {
    // An id outside the props is refused rather than trusted.
    auto* levels = Levels();
    // With five entries in the list, types -1 and 5 both return here, while 0 to 4 go on.
    if (!levels || type < 0 || type >= static_cast<int>(levels->LevelMainObjectList.size())) return;
    // A type within the list can still have an empty entry, which the condition skips.
    if (auto& props = levels->LevelMainObjectList[static_cast<size_t>(type)]) props->SetActive(false);
}

// ---- shared groups ---------------------------------------------------------------------------------

void ReferenceManager::FaceFree() {
    // The diaper's and the face's colliders are a pair: this method, DiaperWorn and DiaperOff each
    // leave exactly one of them open to the use-ray. Turning on one without turning off the other
    // would break that rule.
    SetUsable(diapperCollider, false);
    SetUsable(faceCollider, true);
}

// The exact opposite of DiaperOff: colliders, visibility, renderer and material number are all set
// the other way round there. A new piece of diaper state belongs in both. The renderer is switched
// on as well as the object, because the outfit levels switch off the renderer alone.
void ReferenceManager::DiaperWorn() {
    SetUsable(diapperCollider, true);
    SetShown(diapperCrib, true);
    if (diapperCrib)
        if (auto* renderer = diapperCrib->GetComponent<wm::Renderer>()) renderer->SetEnabled(true);
    SetUsable(faceCollider, false);
    VC::SetMateraial(diapperCrib.get(), 1);
}

// The diaper is already off and in the bin: only the face takes the use-ray.
void ReferenceManager::DiaperOff() {
    // Covers the looks and the colliders but none of the chore flags. The caller sets those, as
    // SetupPowderAndClothes does with isThrownToBasket and isDiaperCleen right after this call.
    SetUsable(diapperCollider, false);
    SetShown(diapperCrib, false);
    RendererOn(diapperCrib, false);
    SetUsable(faceCollider, true);
    VC::SetMateraial(diapperCrib.get(), 0);
}

// Opens the door through its animator but does not touch isCradleDoorOpened. The four callers set
// that flag to true themselves; a new caller has to do the same, or the flag and the door
// disagree.
void ReferenceManager::CribDoorOpen() {
    auto* env = EnvironmentManager::Instance();
    if (!env || !env->cribDoor) return;
    if (auto* animator = env->cribDoor->GetComponentInChildren<wm::Animator>()) animator->SetBool("isOpen", true);
    SetUsable(env->cribDoor, true);
}

// The second soap waits on its dish, the dish itself out of the use-ray.
void ReferenceManager::SoapDishReady() {
    // The dish is found as the soap's parent, so a soap without a parent skips this step and is
    // still shown below.
    if (soapWashroom2 && soapWashroom2->transform()->parent())
        SetUsable(soapWashroom2->transform()->parent()->gameObject(), false);
    SetShown(soap2Plate, true);
    SetShown(soapWashroom2, true);
}

// The baby in the chosen outfit over its diapers.
void ReferenceManager::DressedForBed() {
    // Swaps the two plain bodies for the two dressed ones. The diapers stay active and lose their
    // renderers only, which ResetBabyProps switches on again together with the bodies.
    // DressTexture reads clothes_id, so the outfit must be settled before this call.
    SetShown(babyDressObject, true);
    SetShown(baby_body, false);
    SetShown(baby_body2, false);
    RendererOn(diapperCrib, false);
    SetShown(babyDressObject2, true);
    DressTexture(babyDressObject2);
    DressTexture(babyDressObject);
    RendererOn(diapperCrib2, false);
    SetShown(baby_nono_sprite, false);
}

// The baby goes to a stored pose half a second into the level.
void ReferenceManager::MoveBabyLater(const ObjectPosition& pose) {
    // The last argument is the delay. SetupBedtimeMilk places the baby through
    // MoveObjectToOtherPosition, which is given no delay.
    IMoveObjectToOtherPosition(baby.get(), nullptr, true, false, pose.localPosition, pose.localRotaion,
                               pose.localScale, kCrawlStartMove);
}

// Shows the plain bodies and the diapers' renderers but does not touch the two outfit objects, so
// it does not by itself undo DressedForBed.
void ReferenceManager::BabyUndressed() {
    SetShown(baby_body, true);
    SetShown(baby_body2, true);
    SetShown(baby_nono_sprite, false);
    RendererOn(diapperCrib, true);
    RendererOn(diapperCrib2, true);
    SetShown(roomBlanket, false);
}

// The chosen outfit's look on material 1 of `dress`; an outfit id with no clothes leaves it.
void ReferenceManager::DressTexture(const Obj& dress) const {
    // With four outfits, ids 0 to 3 go on and -1 or 4 return here, before the id is used as an
    // index.
    if (clothes_id < 0 || clothes_id >= static_cast<int>(babyClothes.size()) || !dress) return;
    auto* from = babyClothes[static_cast<size_t>(clothes_id)]
                     ? babyClothes[static_cast<size_t>(clothes_id)]->GetComponent<wm::Renderer>()
                     : nullptr;
    auto* to = dress->GetComponent<wm::Renderer>();
    if (!from || !to || !from->sharedMaterial()) return;
    const auto& materials = to->materials();
    // Only the main texture is carried over; the dress keeps its own material and its other
    // settings. A dress with fewer than two materials has no slot 1 and stays unchanged.
    if (materials.size() > 1 && materials[1]) materials[1]->SetMainTexture(from->sharedMaterial()->mainTexture());
}

// The kid goes to his pose `k` half a second into the level.
void ReferenceManager::PlaceKidLater(int k) {
    // Poses are counted from 1, so k = 2 reads index 1 and k = 0 is refused. The range is tested
    // against positions alone, which means rotations and scales must be at least as long.
    auto* walker = KidWalker();
    if (!walker || k < 1 || k > static_cast<int>(walker->positions.size())) return;
    const auto i = static_cast<size_t>(k - 1);
    IMoveObjectToOtherPosition(walker->gameObject(), nullptr, true, false, walker->positions[i],
                               walker->rotations[i], walker->scales[i], kCrawlStartMove);
}

// ---- types 0 to 9 ----------------------------------------------------------------------------------

void ReferenceManager::SetupPacifier() {
    SetShown(ringChoosni, true);
    SetMapPoint(32);
    // A camera draws nothing nearer than its near clip plane, so this value decides how close an
    // object can come to this camera before it is cut open.
    if (weaponCamera)
        if (auto* camera = weaponCamera->GetComponent<wm::Camera>()) camera->nearClipPlane = 0.16f;
    activatePath(8);
    SetShown(choosniKitchen, true);
    EnableGlow(0, false);
    // All the level's trigger points light up here, while SetupFeeder lights the first one alone.
    for (const Obj& point : level_1_colliders) Glowing(point);
    FaceFree();
    // The feeder levels start with this flag false; here the level begins as if the washing were
    // done.
    isWashed = true;
    progress = 0;
    is_start_baby_cry = true;
    // Zero means that the tutorial is still to be run, which is also how CountdownWaits reads this
    // value. In a play without the tutorial the method ends here and leaves the clock alone.
    if (has_to_show_tutorial != 0 || !current_level_obj) return;
    // The clock shows the level's time and stands still while the tutorial plays.
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(current_level_obj->_level_time);
    // The pause follows a second after the start, so the clock already holds the level's time when
    // it stops. The method is named by a string, so renaming PauseTimer means changing it here
    // too.
    Invoke("PauseTimer", 1);
}

// Stages a baby in a worn diaper with the drawer of clean ones within reach.
void ReferenceManager::SetupDiaperChange() {
    SetMapPoint(1);
    hastoWashHands = true;
    activatePath(61);
    for (const Obj* diaper : {&diapper1, &diapper2, &diapper3}) SetShown(*diaper, true);
    if (auto* env = EnvironmentManager::Instance()) {
        SetUsable(env->drawer, true);
        // The collider is both shown and made usable, because CleanDiapersOnShow takes its use
        // away in other levels.
        SetShown(env->drawer_collider, true);
        SetUsable(env->drawer_collider, true);
    }
    SetUsable(basketWashroom, true);
    DiaperWorn();
    SetTintAlpha(diapperCrib, 1);
    EnableGlow(5, false);
    // showErrorMsg tests isThrownToBasket and then isHandWashed for this type. With both false, a
    // step done too early first brings the message about the trash bin, and the one about the
    // hands once the diaper is thrown.
    isThrownToBasket = isCleanDiapperPickedUp = hasBabyDiaper = isHandWashed = false;
    is_start_baby_cry = true;
}

// Leaves one toy in play: the others lose both their tag and their use, and the wanted one gets
// both.
void ReferenceManager::SetupFindToy() {
    activatePath(33);
    FaceFree();
    RequiredToyId = kWantedToy;
    SetMapPoint(19);
    activatePath(33);
    for (size_t i = 0; i < babyToys.size() && i < roomToys.size(); ++i) {
        // The wanted toy is passed over here and prepared below. Empty entries are skipped because
        // SetTag is called straight on the object.
        if (static_cast<int>(i) == RequiredToyId || !roomToys[i]) continue;
        roomToys[i]->SetTag("Untagged");
        SetUsable(roomToys[i], false);
    }
    // The loop above also stops at the end of babyToys, so the wanted id needs its own check
    // against roomToys.
    if (RequiredToyId < static_cast<int>(roomToys.size()))
        if (const Obj& toy = roomToys[static_cast<size_t>(RequiredToyId)]) {
            if (toy->transform()->childCount() > 0) toy->transform()->GetChild(0)->gameObject()->SetActive(true);
            SetUsable(toy, true);
            toy->SetTag("Usable");
            // Must run once per staging, since GrowWantedToy stores the present scale as the one
            // to go back to.
            GrowWantedToy(toy);
        }
    EnableGlow(RequiredToyId + kToyGlowBase, false);
    ShowWantedToyTexts(VC::LEVEL_FIND_TOY_SIMPLE);
    StopAllBabyAnims();
    is_start_baby_cry = true;
}

void ReferenceManager::SetupCrawlingToys() {
    activatePath(33);
    // Every toy that has a counterpart in babyToys can be used, unlike in SetupFindToy, so the
    // player can pick a wrong one; showErrorMsg has a "Wrong Toy" text for this type.
    for (size_t i = 0; i < babyToys.size() && i < roomToys.size(); ++i) SetUsable(roomToys[i], true);
    FaceFree();
    // Toys 0 to 8 can be asked for, but never the pig (7), nor the red truck (9).
    do RequiredToyId = wm::Random::Range(0, 9);
    while (RequiredToyId == 7);
    struct Guide { int mapPoint, path; };
    // Picks the map point and the footstep path by the drawn toy: 3 gives point 17 and path 59, 5
    // gives 18 and 58, 6 gives 20 and 60. What is left is toy 8, which gets 19 and 33, the same
    // pair SetupFindToy uses for it.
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
    // The scale is saved before it is changed, and the flag records that there is something to
    // undo. A second call without a restore in between would save the grown scale: a toy of scale
    // 1 would go to 1.4 and then 1.96, and the 1 would be lost.
    selectedToyScale = toy->transform()->localScale();
    hasToySizeIncreased = true;
    toy->transform()->SetLocalScale(selectedToyScale * kWantedToyGrowth);
}

// The instruction, the step and the checklist's first row name the wanted toy.
void ReferenceManager::ShowWantedToyTexts(int levelType) {
    // The level type is used as the row number in three tables, and entry 0 of each row is the
    // text to fill in. showErrorMsg takes entry 1 of the same msgList row for the wrong toy.
    auto* texts = MsgArray::Instance();
    if (!texts) return;
    const auto row = static_cast<size_t>(levelType);
    // A missing or empty row gives an empty string, so the text field is cleared and does not keep
    // the words of an earlier level.
    auto named = [&](const MsgArray::Rows& rows) {
        return row < rows.size() && !rows[row].empty() ? texts->WithToyName(rows[row][0], RequiredToyId)
                                                       : std::string();
    };
    if (msgTxt) msgTxt->text = named(texts->msgList);
    if (currentTaskMsg) currentTaskMsg->text = named(texts->taskMsgList);
    // Row 0 of the checklist is overwritten, so the checklist has to be built before this call for
    // the name to stay.
    if (auto* tasks = TaskListManager::Instance()) tasks->SetupTaskItem(0, named(texts->taskMsgList2));
}

// The baby leaves the cradle for the floor and sets off crawling.
void ReferenceManager::CrawlBabyOffTheCradle() {
    // The animations and the crying stop first, even when the baby has no Baby component;
    // everything after the check needs that component.
    StopAllBabyAnims();
    SetBabyCryAnim(false);
    Baby* model = baby ? baby->GetComponent<Baby>() : nullptr;
    if (!model) return;
    const ObjectPosition& start = model->transform2;
    // This move waits half a second, so the calls below run while the baby is still at its old
    // place.
    IMoveObjectToOtherPosition(baby.get(), nullptr, true, false, start.localPosition, start.localRotaion,
                               start.localScale, kCrawlStartMove);
    model->SetBabySitIdleAnim(false);
    model->SetBabySitIdleAnim(true);
    // The agent is enabled before StartCrawling, since a disabled NavMeshAgent cannot follow a
    // path.
    if (auto* agent = baby->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(true);
    model->StartCrawling();
}

// Begins with an unwashed feeder that has no milk in it. SetupBedtimeMilk repeats this
// preparation, so a change to the feeder's start usually concerns both.
void ReferenceManager::SetupFeeder() {
    SetMapPoint(0);
    activatePath(0);
    SetShown(feederKitchen, true);
    FaceFree();
    if (!level_1_colliders.empty()) Glowing(level_1_colliders[0]);
    isWashed = isMilkAdded = false;
    MilkPackReady(*this);
    is_start_baby_cry = true;
    // The timed chores add to this one shared value, so a rest left by an earlier chore must not
    // carry over.
    progress = 0;
    EnableGlow(7, false);
}

// Puts the kid in his seat and the breakfast things on show, with the toaster usable and the jars
// not yet.
void ReferenceManager::SetupBreakfast() {
    SetShown(kid_hi_trigger_object, true);
    SetKid1Active(true);
    isToasting_bread = false;
    SetShown(toast1, false);
    SetShown(toast2, false);
    SetShown(jelly_jar, true);
    SetShown(butter_jar, true);
    StageBreakfastSpreads();
    // The jars are in sight but out of the use-ray, so they cannot be taken before the chore gets
    // to them.
    SetUsable(jelly_jar, false);
    SetUsable(butter_jar, false);
    SetShown(breads_plate, true);
    if (auto* env = EnvironmentManager::Instance()) SetUsable(env->fridgeDoorUpper, false);
    if (active_kid) {
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) {
            kid->PlayKidSitIdleAnim(true);
            kid->PlaykidSitIdleAnimsBoth();
        }
        // An enabled NavMeshAgent steers its object's transform, so it is switched off before the
        // kid is turned by hand.
        if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
        active_kid->transform()->SetEulerAngles({-3.3f, 0, 0});
        // With root motion off, the sitting animation cannot shift the kid away from his seat.
        if (auto* animator = active_kid->GetComponentInChildren<wm::Animator>()) animator->applyRootMotion = false;
    }
    SetUsable(toaster, true);
    hasToasted = has_breads_in_plate = is_plate_on_table = is_jam_on_table = has_toast_plate = false;
    // The jam is the one flag in this group that starts true; the toast, the plate and the eating
    // all start from false.
    has_jam = true;
    is_kid_eating = has_kid_eated = false;
    SetShown(fridgeNoInteraction, true);
    SetShown(toaster, true);
    SetShown(jam_table, true);
    SetMapPoint(0);
    activatePath(0);
    EnableGlow(31, true);
}

// Sends the kid off without his bag, which waits usable in the room.
void ReferenceManager::SetupSchoolBag() {
    if (auto* env = EnvironmentManager::Instance()) SetShown(env->garage_gate, false);
    SetKid1Active(true);
    SetShown(mom_enter_garage_1, true);
    SetShown(mom_enter_garage_2, true);
    SetUsable(kid_table, false);
    if (school_bus) {
        school_bus->SetActive(false);
        if (auto* animator = school_bus->GetComponentInChildren<wm::Animator>()) animator->SetBool("isOpen", false);
        school_bus->transform()->SetLocalPosition({36.62895f, -1.749737f, 23.57008f});
    }
    if (active_kid) {
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) kid->StopAllAnims();
        // The agent is switched off before PlaceAtPose, as it would otherwise hold on to the
        // transform.
        if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
        // He starts by the door of his room and, at the level's start, walks to the hall.
        if (auto* walker = KidWalker()) {
            walker->PlaceAtPose(3);
            // CURRENT_DESTINATION belongs to VariableConstants and not to this object, so it
            // outlasts the level; SetupKidBagAndClothes sets it to the same second target.
            VC::CURRENT_DESTINATION = walker->targets[1];
        }
        // StopAllAnims ran above, so the idle animation has to be started after it, or it would be
        // stopped as well.
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) kid->PlayKidIdleAnim(true);
    }
    SetShown(bag_room, true);
    SetUsable(bag_room, true);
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
    // The bar gets 0.15 and the text 15%: 0.15 * 100 + 0.5 is 15.5, which the cast cuts to 15. The
    // added half rounds to the nearest whole number, where a product just below 15 would otherwise
    // show as 14.
    HungerLevel = 0.15f;
    if (healthBar) healthBar->SetValue(HungerLevel);
    if (healthText) healthText->text = std::to_string(static_cast<int>(HungerLevel * 100 + 0.5f)) + "%";
    activatePath(0);
    // Both halves of the collider pair are off in this level, so neither the diaper nor the face
    // answers to the use-ray.
    SetUsable(diapperCollider, false);
    SetUsable(faceCollider, false);
}

void ReferenceManager::SetupDiaperPowder() {
    SetMapPoint(1);
    DiaperWorn();
    // Together with isHandWashed below, this decides which message showErrorMsg gives for this
    // type: the trash bin first, then the hands.
    isThrownToBasket = isPowderd = false;
    hastoWashHands = true;
    isDiaperCleen = false;
    activatePath(5);
    SetShown(powder, true);
    isHandWashed = false;
    // The bar and its text are the ones the timed chores use, so they are set to zero here to
    // agree with powderLevel.
    if (progressbar) progressbar->SetValue(0);
    powderLevel = 0;
    if (progressText) progressText->text = "0%";
    // DiaperWorn deals with the diaper on the baby; this deals with the fresh ones, which stay out
    // of reach for now.
    CleanDiapersOnShow(*this);
    is_start_baby_cry = true;
}

void ReferenceManager::SetupMusic() {
    is_start_baby_cry = true;
    SetShown(music_phone, true);
    EnableGlow(37, true);
    SetUsable(faceCollider, true);
    // The map point is the phone's own position and not a numbered point, so it follows the phone
    // if the scene moves it. With no phone, the map point is left alone.
    if (music_phone) SetMapPoint(music_phone->transform()->position());
    activatePath(56);
    // The last clip is never the one asked for; without clips the first is.
    auto* sounds = SoundsManager::Instance();
    // With five clips the draw is Range(0, 4), which gives 0 to 3. With one clip or none the draw
    // is skipped and the id is 0. RequiredToyId holds a clip number in this level, not a toy.
    const int clips = sounds ? static_cast<int>(sounds->baby_phone_sounds.size()) : 0;
    RequiredToyId = clips > 1 ? wm::Random::Range(0, clips - 1) : 0;
    selectedToyId = 0;
}

void ReferenceManager::SetupMotherPoop() {
    SetMapPoint(7);
    activatePath(22);
    wanaPoop = true;
    // This sets the display alone. ShowPoopingProgress counts down the shared progress once
    // isPooping is on, and neither is set here. At 0.2 per second, a progress of 0.9 lasts 4.5
    // seconds.
    if (poopBar) poopBar->SetValue(0.9f);
    hastoWashHands = true;
    if (poopText) poopText->text = "90%";
    EnableGlow(63, true);
}

// ---- types 10 to 19 --------------------------------------------------------------------------------

void ReferenceManager::SetupWatchTV() {
    SetShown(remote_tv_room, true);
    SetShown(remote_tv_hand, false);
    SetShown(roomBlanket, true);
    // The remote can be seen but not used, while the blanket and the face can, so the remote has
    // to be opened to use later.
    SetUsable(remote_tv_room, false);
    // The renderer goes off while the object itself is shown below: the set is active but dark.
    RendererOn(tv_bedroom, false);
    SetUsable(roomBlanket, true);
    SetUsable(faceCollider, true);
    SetShown(tv_bedroom, true);
    has_remote = false;
    activatePath(41);
    SetMapPoint(kLoungeWardrobePoint);
    EnableGlow(30, true);
}

void ReferenceManager::SetupKidBagAndClothes() {
    is_bag_on_table = false;
    SetShown(kid_clothes_wardrobe, true);
    SetUsable(kid_table, true);
    SetShown(kid_clothes_hand, false);
    SetKid1Active(true);
    if (active_kid) {
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) kid->StopAllAnims();
        // Switched off before the kid is placed, so that the agent does not pull against the
        // delayed move.
        if (auto* agent = active_kid->GetComponent<wm::NavMeshAgent>()) agent->SetEnabled(false);
    }
    // Pose 2 is index 1 of the walker's lists, the same index as the target used in the next
    // statement.
    PlaceKidLater(2);
    if (auto* walker = KidWalker()) VC::CURRENT_DESTINATION = walker->targets[1];
    if (active_kid)
        if (auto* kid = active_kid->GetComponentInChildren<Kid>()) kid->PlayKidIdleAnim(true);
    SetShown(bag_room, false);
    SetShown(bag_hand, false);
    // One of the three bags is visible, the one on the kid; the bag in the room and the one in the
    // hand are hidden just above.
    SetShown(bag_kid, true);
    has_kid_clothes = false;
    // The baby's outfits leave the wardrobe, so the kid's clothes are not mixed up with them.
    for (const Obj& clothes : clothesWardrobe) SetShown(clothes, false);
    SetMapPoint(22);
    activatePath(40);
}

void ReferenceManager::SetupChickenOven() {
    activatePath(76);
    // The level starts with clean hands. The "Wash Hands first." text in showErrorMsg for this
    // type concerns hands that got dirty later.
    isHandWashed = true;
    BabyUndressed();
    StopParticles(chickenSteam);
    StopParticles(chickenSteamTable);
    VC::SetMessage(0);
    SetMapPoint(kFreezerPoint);
    SetShown(chickenFridge, true);
    // The reset hides this oven, and the dummy in the environment stands in its place; the two are
    // swapped here so that one is visible.
    SetShown(microwaveOven, true);
    if (auto* env = EnvironmentManager::Instance()) SetShown(env->microwaveoven_dummy, false);
    SetUsable(objectOven, false);
    EnableGlow(38, true);
    if (baby)
        if (auto* model = baby->GetComponent<Baby>()) model->SetBabySleepAnim(true);
}

// Joins two chores, the diaper and the bath, so the flags of both are cleared. The tub starts
// empty here, whereas SetupBathAndPoop starts with a full one.
void ReferenceManager::SetupDiaperAndBath() {
    activatePath(5);
    isTubFilled = false;
    SetShown(baby_bad_hair_crib, true);
    DiaperWorn();
    isThrownToBasket = isPowderd = isDiaperCleen = false;
    SetShown(ProgressPanel, false);
    isHandWashed = false;
    if (progressbar) progressbar->SetValue(0);
    powderLevel = 0;
    isBabyInTub = false;
    if (progressText) progressText->text = "0%";
    if (auto* env = EnvironmentManager::Instance()) {
        // The tub is closed to use and the tap open, which makes filling come before bathing.
        SetUsable(env->tub, false);
        SetUsable(env->tubtap, true);  // the tap fills the tub
    }
    hasBabyBathed = hasBabyInHands = hasSoaped = hasShampooed = false;
    SetMapPoint(1);
    SetUsable(shampooWashroom, false);
    if (soapWashroom2 && soapWashroom2->transform()->parent())
        SetUsable(soapWashroom2->transform()->parent()->gameObject(), false);
    // Together with the parent check above, these are the steps of SoapDishReady, so a change to
    // the soap's start belongs in both places.
    SetShown(soap2Plate, true);
    SetUsable(tubePutObject, false);
    SetShown(tubeWashroom, true);
    SetShown(tubeHand, false);
    SetShown(swimtube_tub, false);
    SetShown(showerWashroom, true);
    SetShown(soapHand, false);
    SetShown(shampooHand, false);
    SetShown(shampooWashroom, true);
    SetShown(soapWashroom2, true);
    StopAllBabyAnims();
    is_start_baby_cry = true;
}

void ReferenceManager::SetupPowderAndClothes() {
    activatePath(kPathToPowder);
    // This level starts where the diaper chore ends: diaper off and in the bin, hands washed, baby
    // naked. The flags below must agree with that, or showErrorMsg would ask for steps already
    // done.
    DiaperOff();
    isThrownToBasket = true;
    isPowderd = false;
    isDiaperCleen = true;
    SetShown(powder, true);
    SetShown(ProgressPanel, false);
    isHandWashed = true;
    if (progressbar) progressbar->SetValue(0);
    SetMapPoint(kMapPowder);  // the first thing to take; its pickup leads on to the cradle
    powderLevel = 0;
    isBabyNaked = true;
    if (progressText) progressText->text = "0%";
    CleanDiapersOnShow(*this);
    // Every outfit in hand has its twin in the wardrobe; a shorter wardrobe list bounds the walk.
    for (size_t i = 0; i < clothesHand.size() && i < clothesWardrobe.size(); ++i) {
        // With six outfits in the hand and five in the wardrobe, the loop handles the first five
        // pairs and leaves the sixth hand outfit as it is.
        SetShown(clothesHand[i], false);
        SetShown(clothesWardrobe[i], true);
        SetUsable(clothesWardrobe[i], true);
    }
    SetShown(roomBlanket, false);
}

void ReferenceManager::SetupPram() {
    SetShown(mom_enter_garage_1, true);
    // The outfit id is put right before DressedForBed, which reads it. With four outfits, id 4
    // becomes 0 and SetClothId passes on the correction. An empty outfit list also ends at 0, and
    // DressTexture then leaves the dresses alone.
    if (clothes_id >= static_cast<int>(babyClothes.size())) {
        clothes_id = 0;
        SetClothId(0);
    }
    DressedForBed();
    // the baby in the arms and in the pram wears the outfit too
    SetShown(baby_body_hand, false);
    SetShown(babydressObjectHand, true);
    // DressedForBed textures the two dresses in the cradle; these are the other three copies, and
    // all five have to show the same outfit.
    for (const Obj* dress : {&babydressObjectHand, &babydressObjectPramHand, &babyPramDressObject})
        DressTexture(*dress);
    FaceFree();
    if (auto* env = EnvironmentManager::Instance()) SetShown(env->garage_gate, false);
    is_start_baby_cry = true;
    SetShown(pram, true);
    SetShown(pram_hand, false);
    SetShown(pram_target_point, true);
    has_baby_in_pram = has_reached_to_pram_target = false;
    activatePath(5);
    SetMapPoint(1);
}

void ReferenceManager::SetupCoffee() {
    // The cup stands within reach of the start: no trail.
    clothes_id = 0;  // for this level only: the saved outfit stays
    BabyUndressed();
    SetMapPoint(10);
    StopParticles(cupSteam);
    StopParticles(mugSteam);
    if (baby)
        if (auto* animator = baby->GetComponent<wm::Animator>()) animator->SetBool("isSleeping", true);
    SetShown(mugMachine, true);
    SetShown(cup2Table, true);
    MilkPackReady(*this);
    EnableGlow(40, true);
    // MilkPackReady has just shown the pack; taking its collider away keeps it in sight but out of
    // reach.
    VC::EnableCollider(milkKitchen.get(), false);
    SetShown(teaPack, true);
    SetShown(teaMaker, true);
    // The tea maker stands there with its first child hidden, and the count is checked because
    // GetChild(0) needs a child.
    if (teaMaker && teaMaker->transform()->childCount() > 0)
        teaMaker->transform()->GetChild(0)->gameObject()->SetActive(false);
}

void ReferenceManager::SetupFire() {
    SetShown(fire_extinguisher, true);
    SetShown(fire_extinguisher_hand, false);
    is_kitchen_on_fire = false;
    current_plate_id = 0;
    // A fire needs its object as well as its flames: the shorter list bounds the walk.
    for (size_t i = 0; i < fireParticles.size() && i < fireObjects.size(); ++i) {
        // Activated before anything plays, because an inactive object cannot play its sound.
        SetShown(fireObjects[i], true);
        if (fireParticles[i]) fireParticles[i]->Play();
        if (fireObjects[i])
            if (auto* crackle = fireObjects[i]->GetComponent<wm::AudioSource>()) crackle->Play();
    }
    EnableGlow(68, true);
    is_finishing_fire = false;
    activatePath(55);
    SetMapPoint(27);
}

// Lays out the kitchen for the cereal, with the pack as the thing to take first and the spoon and
// bowl not usable yet.
void ReferenceManager::SetupCerilac() {
    SetShown(kid_hi_trigger_object, true);
    activatePath(0);
    SetUsable(milkKitchen, false);
    if (auto* env = EnvironmentManager::Instance()) SetUsable(env->fridgeDoorUpper, false);
    SetUsable(fridgeObject, true);
    SetShown(cerilacPack, true);
    SetUsable(cerilacPack, true);
    EnableGlow(56, true);
    // Shown but not usable, so these two have to be opened later in the chore.
    for (const Obj* o : {&spoon, &bowl}) {
        SetShown(*o, true);
        SetUsable(*o, false);
    }
    SetShown(bowl_gun_layer, true);
    for (const Obj* o : {&bowl_gun_layer, &cerilacMatComplete, &cerilacMat, &waterBowl})
        if (*o) (*o)->SetLayer(VC::Default_LAYER);
    SetShown(milkKitchen, true);
    // The milk pack serves as the water in this level: entry 1 replaces the milk look on the
    // counter and in the hand. With fewer than two textures both keep the look they have.
    if (milkTextures.size() > 1) {
        const auto water = wm::Texture::Named(milkTextures[1]);
        if (auto* pack = MaterialOf(milkKitchen)) pack->SetMainTexture(water);
        if (milkHand && milkHand->transform()->childCount() > 0)
            if (auto* hand = MaterialOf(milkHand->transform()->GetChild(0)->gameObject())) hand->SetMainTexture(water);
    }
    if (milkKitchen) milkKitchen->transform()->SetLocalPosition(milk_pos_2);
    isCerilacReady = false;
    // The in-hand copies and the stages of the mix are hidden, so that what the player sees
    // matches isCerilacReady being false.
    for (const Obj* o : {&cerilacPackHand, &spoonHand, &bowlHand, &catleHand, &cerilacMat, &cerilacMatHand,
                         &cerilacMatComplete, &waterBowl, &cerlacMatPlate})
        SetShown(*o, false);
    SetMapPoint(0);
}

void ReferenceManager::SetupFeedCerilac() {
    activatePath(5);
    is_start_baby_cry = true;
    if (auto* env = EnvironmentManager::Instance()) {
        SetUsable(env->fridgeDoorUpper, false);
        SetShown(env->drawer_collider, true);
        SetUsable(env->drawer_collider, true);
    }
    SetShown(chair, true);
    // The dummy gives up its use to the real chair; ResetKitchenProps makes it usable again for
    // other levels.
    SetUsable(baby_chair_dummy, false);
    SetShown(catle, true);
    SetShown(napkin, true);
    SetShown(babyChair, false);
    // The bowl waits in the fridge this time, so its copy on the counter is hidden and one bowl is
    // in sight.
    SetShown(bowlFridge, true);
    SetShown(bowl, false);
    for (const Obj* o : {&catleChair, &spoonHand, &napkinHand, &napkinBabyChair}) SetShown(*o, false);
    SetUsable(chair, true);
    SetUsable(kitchenItemDrop, false);
    FaceFree();
    SetUsable(fridgeObject, true);
    // Puts the stored scale back, so a size changed in an earlier play does not carry over.
    if (cerlacMatPlateChair) cerlacMatPlateChair->transform()->SetLocalScale(chair_plate_cerilac_mat_scale);
    SetMapPoint(1);
}

// ---- types 20 to 25 and the list types' extras ----------------------------------------------------

void ReferenceManager::SetupWashClothes() {
    activatePath(73);
    // The trail's map point is where the first cloth lies, so it follows the scene. An empty list
    // or an empty first entry leaves the map point alone.
    if (!babyRoomClothes.empty() && babyRoomClothes[0]) SetMapPoint(babyRoomClothes[0]->transform()->position());
    if (WMDoorAnim) WMDoorAnim->SetBool("isOpen", true);
    // The old machine makes way for the one shown below; SetupBabyInMachine makes the same swap.
    if (auto* env = EnvironmentManager::Instance()) SetShown(env->machineOld, false);
    SetShown(basket, true);
    SetShown(basketHand, false);
    SetShown(washingmachine, true);
    SetShown(whashingmachineClothes, false);
    clothCount = 0;
    // Each cloth on the floor has its twins in the basket and in the hand; a shorter list bounds them.
    for (size_t i = 0; i < babyRoomClothes.size(); ++i) {
        // With five cloths but four in the basket list, all five are shown on the floor and the
        // fifth simply has no basket twin to hide.
        SetShown(babyRoomClothes[i], true);
        if (i < basketClothes.size()) SetShown(basketClothes[i], false);
        if (i < handWashClothes.size()) SetShown(handWashClothes[i], false);
    }
    hasAllclothesInBasket = hasBasket = isbasketEmpty = hasClothesWashed = hasclothesinWM = false;
}

// Starts with the baby already in the bathroom and the cradle open and dirty.
void ReferenceManager::SetupBathAndPoop() {
    SoapDishReady();
    isCradleDoorOpened = true;
    SetUsable(tubfillShower, false);
    SetUsable(tub, false);
    HasBabyItem = hasBabyBathed = hasBabyInHands = false;
    CribDoorOpen();
    isDropingPoop = false;
    poopthrowCounter = poopPickCounter = 0;
    SetShown(dustTray, true);
    SetShown(dustTrayHand, false);
    SetShown(babyWashRooom2, true);
    // The cradle's baby is hidden because babyWashRooom2 stands in for it; showing both would put
    // two babies in the house.
    SetShown(baby, false);
    // Each mess in the cradle has a twin on the dust tray, hidden until it is picked up; both
    // counters above start at zero to match.
    for (size_t i = 0; i < babyPoops.size(); ++i) {
        SetShown(babyPoops[i], true);
        if (i < dustTrayPoops.size()) SetShown(dustTrayPoops[i], false);
    }
    if (babyAnimWashroom2) {
        babyAnimWashroom2->SetBool("isIdl", false);
        babyAnimWashroom2->SetBool("isCrawlIdle", true);
    }
    for (const Obj* o : {&soapWashroom, &showerWashroom, &tubeBabyWashroom, &swimtube_tub}) SetShown(*o, true);
    if (tubWater) {  // the tub stands full
        // The position is read first so that x and z stay as they are and only the water's height
        // changes.
        glm::vec3 at = tubWater->transform()->localPosition();
        at.y = -1.25f;
        tubWater->transform()->SetLocalPosition(at);
    }
    // Goes together with the water height set above: a change to one without the other would show
    // a full tub that counts as empty, or the reverse.
    isTubFilled = true;
    SetUsable(swimtube_tub, false);
    hasSoaped = hasShampooed = false;
    SetShown(baby_hairs_shampoo, false);
    VC::SetMessage(0);
    SetMapPoint(31);
    activatePath(66);
}

void ReferenceManager::SetupBabyInMachine() {
    // This copy in the machine takes the place of the cradle's baby, which is hidden further down.
    SetShown(babyWM, true);
    if (babyAnimHand) babyAnimHand->SetBool("isIdle2", false);
    is_start_baby_cry = is_start_wm_sound = true;
    isCradleDoorOpened = true;
    RendererOn(diapperCrib, true);
    CribDoorOpen();
    SetShown(washingmachine, true);
    isBabyInTheWM = true;
    if (VMRotatorAnim) VMRotatorAnim->SetBool("isOpen", true);
    if (auto* env = EnvironmentManager::Instance()) SetShown(env->machineOld, false);
    SetShown(baby, false);
    // ResetBabyProps switches this off, so a level that needs it must switch it on;
    // SetupUnderTableExtras does so too.
    SetUsable(babyMatrix, true);
    SetMapPoint(kWashingMachinePoint);
    activatePath(36);
}

void ReferenceManager::SetupWashPlates() {
    // Each plate to soap has its soapy and its clean twin; a shorter list bounds them.
    for (size_t i = 0; i < plates_for_soap.size(); ++i) {
        // Every plate passes through three objects, dirty, soapy and clean, and the first is
        // visible at the start. The hidden twins get their textures already now, so showing them
        // later is enough.
        SetShown(plates_for_soap[i], true);
        SetMainTexture(plates_for_soap[i], plate_dirty_texture);
        if (i < plates_for_wash.size()) {
            SetShown(plates_for_wash[i], false);
            SetMainTexture(plates_for_wash[i], plate_soapy_texture);
        }
        if (i < plates_on_stand.size()) {
            SetShown(plates_on_stand[i], false);
            SetMainTexture(plates_on_stand[i], plate_clean_texture);
        }
    }
    SetShown(sponge_plate, true);
    EnableGlow(26, true);
    current_plate_id = 0;
    // The tap and the plate stack start unusable and the sponge usable, so the sponge is what the
    // player can take first.
    TapHandle::SetUsable(hose1, false);
    SetShown(plate_hand_left, false);
    SetShown(plate_hand_right, false);
    SetShown(plate_soap, true);
    SetShown(plate_wash, false);
    SetShown(plate_stand, true);
    SetShown(sponge, true);
    SetShown(sponge_hand, false);
    SetMapPoint(8);
    activatePath(0);
    SetUsable(plate_soap, false);
    SetUsable(sponge, true);
    SetShown(kid_hi_trigger_object, true);
    VC::SetMessage(0);
}

void ReferenceManager::SetupBathAndPee() {
    SetShown(mom_enter_baby_room, true);
    SetShown(baby_pee, false);
    // The alpha is raised on the stored colour itself and then given to the puddle, whose material
    // is set while the puddle is still hidden.
    baby_hair_shampoo_color.a = 1;  // kept for the later uses of the colour
    if (auto* puddle = MaterialOf(baby_pee)) puddle->SetColor(baby_hair_shampoo_color);
    SetShown(swimtube_tub, true);
    SetShown(baby, true);
    Baby* model = baby ? baby->GetComponent<Baby>() : nullptr;
    // The pose comes from the Baby component, so a baby without one stays where it is and the rest
    // of the staging goes on.
    if (model) MoveBabyLater(model->transform3);
    RendererOn(diapperCrib, false);
    SetShown(baby_bad_hair_crib, true);
    if (model) model->SetBabySitIdleAnim(true);
    SetUsable(faceCollider, true);
    SetUsable(baby_pee, false);
    SetShown(cleaning_machine, true);
    SetShown(cleaning_machine_hand, false);
    SoapDishReady();
    SetUsable(tubfillShower, false);
    // Usable from the start, unlike in SetupBathAndPoop, where the tub is closed to use.
    SetUsable(tub, true);
    HasBabyItem = hasBabyBathed = hasBabyInHands = false;
    isCradleDoorOpened = true;
    CribDoorOpen();
    SetShown(soapWashroom, true);
    SetShown(showerWashroom, true);
    isBabyInTub = hasSoaped = hasShampooed = false;
    SetShown(baby_hairs_shampoo, false);
    SetMapPoint(kCradlePoint);
    activatePath(37);
}

void ReferenceManager::SetupBedtimeMilk() {
    activatePath(0);
    SetShown(feederKitchen, true);
    FaceFree();
    isWashed = isMilkAdded = false;
    MilkPackReady(*this);
    SetMapPoint(0);
    is_start_baby_cry = true;
    progress = 0;
    // Sets SetupFeeder's preparation apart from this level: the baby is already dressed for bed,
    // and a usable blanket is added.
    DressedForBed();
    SetShown(roomBlanket, true);
    SetUsable(roomBlanket, true);
    Baby* model = baby ? baby->GetComponent<Baby>() : nullptr;
    // What follows needs the Baby component, so staging that does not depend on it belongs above
    // this line.
    if (!model) return;
    // Root motion is switched off before the baby is laid down, so its animation cannot carry it
    // off the pose.
    if (auto* animator = baby->GetComponent<wm::Animator>()) animator->applyRootMotion = false;
    const ObjectPosition& lying = model->transform1;
    MoveObjectToOtherPosition(baby.get(), nullptr, true, false, lying.localPosition, lying.localRotaion,
                              lying.localScale);
}

void ReferenceManager::SetupToothBrushExtras() {
    TapHandle::SetUsable(hose2, false);
    // The reach is set on the player and not on the basin, so it holds for whatever the player
    // aims at during the level.
    if (fpsPlayer)
        if (auto* player = fpsPlayer->GetComponent<FPSPlayer>()) player->reachDistance = kToothBrushReach;
    SetShown(mom_enter_baby_room, true);
    EnableGlow(25, true);
    if (baby)
        if (auto* animator = baby->GetComponent<wm::Animator>()) animator->SetEnabled(true);
    is_kid_walking = false;
}

void ReferenceManager::SetupUnderTableExtras() {
    isCradleDoorOpened = true;
    RendererOn(diapperCrib, true);
    CribDoorOpen();
    SetShown(baby, false);
    // Steps 0 to 2 are used by index below, so a list with fewer than three is left alone.
    if (current_level_obj && current_level_obj->_instructions.size() > 2) {
        auto& steps = current_level_obj->_instructions;
        // The last step's object is hidden before the others are shown, and the order counts: in a
        // list of exactly three steps the last one is also steps[2], which is shown again further
        // down.
        SetShown(steps.back().instruction_object, false);
        // An active object under an inactive parent is not seen, so the parent is what gets
        // activated here.
        if (steps[0].instruction_object && steps[0].instruction_object->transform()->parent())
            steps[0].instruction_object->transform()->parent()->gameObject()->SetActive(true);
        SetShown(steps[1].instruction_object, true);
        SetShown(steps[2].instruction_object, true);
    }
    SetUsable(babyMatrix, true);
    // The crawling sound is played with baby_ut, the baby under the table, since the cradle's baby
    // is hidden above.
    if (auto* sounds = SoundsManager::Instance(); sounds && baby_ut)
        sounds->PlayMSound(baby_ut.get(), sounds->baby_crawling_sound, 1);
}
