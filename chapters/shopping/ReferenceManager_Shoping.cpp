/*
 * Ties the chapter's controller to its scene: it registers fields and methods, runs the lifetime
 * from enable to destroy, and carries out small store, menu and animation actions. `OnEnable`
 * applies the store's looks and subscribes to the hub and store events. `Start` then checks the
 * scene, reads the saved progress and schedules the rooms' set-up, followed by the story position
 * that leads to the opening chat. `OnDestroy` undoes the subscriptions. The current level and glow
 * are statics, so they are reset apart from any instance.
 */
#include "chapters/shopping/ReferenceManager_Shoping.h"

#include "chapters/common/ChapterFlow.ipp"
#include "chapters/common/HubChapter.h"
#include "chapters/common/HubEvents.h"
#include "chapters/common/LevelMenuChoice.h"
#include "chapters/common/SceneCheck.h"
#include "chapters/common/StoreLooks.h"
#include "chapters/common/StoryPosition.h"
#include "chapters/shopping/LevelItem_Shoping.h"
#include "chapters/house/EnvironmentManager.h"
#include "core/CountDownTimer.h"
#include "core/ProgressUtils.h"
#include "core/StoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "frontend/StorePanel.h"
#include "player/rig/SmoothMouseLook.h"

WM_REGISTER_COMPONENT(ReferenceManager_Shoping)
template class ChapterFlow<ReferenceManager_Shoping>;

namespace {
using VC = VariableConstants;
// The constant exists for its initializer, which hands over the reset while the program's statics
// are being set up. The level and glow belong to the class, so destroying a controller does not
// clear them.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("ReferenceManager_Shoping", [] { ReferenceManager_Shoping::ResetStatics(); });
constexpr const char* kShowChapterPanel = "chapter_panel";  // the home menu opens on the chapters
constexpr int kHomeScene = 8;
// In seconds. The first two count from `Start`, the third from `SetupChating`, so the opening chat
// is due about 0.1 + 0.2 = 0.3 s after `Start`.
constexpr float kEnvironmentDelay = 0.06f, kChatDelay = 0.1f, kChatShowDelay = 0.2f;
}  // namespace

void ReferenceManager_Shoping::ResetStatics() {
    currentLevel = 0;
    // 0 is the first entry of the glow list, so -1 is what can stand for no earlier glow.
    previous_glow_id = -1;
}

// Methods are reached by these strings, as with the `Invoke` calls in `Start`, so renaming one
// means changing its entry and its callers together.
void ReferenceManager_Shoping::BindMethods(wm::MethodTable& t) {
    ChapterFlow::BindMethods(t);
    // Delayed steps (a drive's arrival) are kept in the trail as the reported ones are.
    t.Add("OnInstructionComplete", &ReferenceManager_Shoping::OnInstructionComplete);
    t.Add("OnAtmRecipt", &ReferenceManager_Shoping::OnAtmRecipt);
    t.Add("OnAtmReciptLeft", &ReferenceManager_Shoping::OnAtmReciptLeft);
    t.Add("OnBillFinished", &ReferenceManager_Shoping::OnBillFinished);
    t.Add("OnFadingEnd", &ReferenceManager_Shoping::OnFadingEnd);
    t.Add("OnCarMoveFinish", &ReferenceManager_Shoping::OnCarMoveFinish);
    t.Add("OnPickingUp", &ReferenceManager_Shoping::OnPickingUp);
    t.Add("SetupEnvironment", &ReferenceManager_Shoping::SetupEnvironment);
    t.Add("SetupChating", &ReferenceManager_Shoping::SetupChating);
    t.Add("SetBabyCry", &ReferenceManager_Shoping::SetBabyCry);
    t.Add("PlayKidHi", &ReferenceManager_Shoping::PlayKidHi);
    t.Add("HideMapPoints", &ReferenceManager_Shoping::HideMapPoints);
    t.Add("HideShopingCreditCard", &ReferenceManager_Shoping::HideShopingCreditCard);
    t.Add("SetStoreTextures", &ReferenceManager_Shoping::SetStoreTextures);
    t.Add("OnLevelSelected", &ReferenceManager_Shoping::OnLevelSelected);
    t.Add("OnButtonFinishMoreGames", &ReferenceManager_Shoping::OnButtonFinishMoreGames);
    BindFlowMethods(t);
    BindChatMethods(t);
    BindCarMethods(t);
}

// Each string is the key a field is stored under, so odd spellings such as `houseReletadObjects`
// must match the scene's data. Run-time flags are left out, and so are the hub's dialogs, which
// `Start` takes from the hub.
void ReferenceManager_Shoping::visit(wm::FieldVisitor& v) {
    v.field("levelManager", levelManager);
    v.field("maxLevelNo", maxLevelNo);
    v.field("moreTimeCounter", moreTimeCounter);
    v.field("fpsPlayer", fpsPlayer);
    v.field("fpsCamera", fpsCamera);
    v.field("CFCanvas", CFCanvas);
    v.field("hintButton", hintButton);
    v.field("footSteps", footSteps);
    v.field("mapObject", mapObject);
    v.field("miniMap", miniMap);
    v.field("coins_manager", coins_manager);
    v.field("canvas_progress", canvas_progress);
    v.field("canvas_dialog", canvas_dialog);
    v.field("fps_start_positions", fps_start_positions);
    v.field("fps_start_rotations", fps_start_rotations);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("game_finsh_d_msg_text", game_finsh_d_msg_text);
    v.field("highlightedObjects", highlightedObjects);
    v.field("mom_kidsroom_collider1", mom_kidsroom_collider1);
    v.field("mom_kidsroom_collider2", mom_kidsroom_collider2);
    v.field("baby", baby);
    v.field("active_kid", active_kid);
    v.field("hands", hands);
    v.field("granny_ai_obj", granny_ai_obj);
    v.field("babyBlanket", babyBlanket);
    v.field("handBlanket", handBlanket);
    v.field("roomBlanket", roomBlanket);
    v.field("baby2", baby2);
    v.field("purse_room", purse_room);
    v.field("purse_hand", purse_hand);
    v.field("credit_card_hand", credit_card_hand);
    v.field("market_items_object", market_items_object);
    v.field("cart_hand", cart_hand);
    v.field("megic_ring_market", megic_ring_market);
    v.field("credit_card_soping", credit_card_soping);
    v.field("credit_card_soping_man_hand", credit_card_soping_man_hand);
    v.field("market_cashier", market_cashier);
    v.field("houseReletadObjects", houseReletadObjects);
    v.field("marketRelatedObjects", marketRelatedObjects);
    v.field("market_items_in_cart", market_items_in_cart);
    v.field("shoping_point_rings", shoping_point_rings);
    v.field("shoping_bags_in_car_2", shoping_bags_in_car_2);
    v.field("paper_bag_hand_l", paper_bag_hand_l);
    v.field("paper_bag_hand_r", paper_bag_hand_r);
    v.field("paper_bag_kitchen", paper_bag_kitchen);
    v.field("paper_bag_baby", paper_bag_baby);
    v.field("ring_table_k", ring_table_k);
    v.field("ring_table_b", ring_table_b);
    v.field("ring_table_kid", ring_table_kid);
    v.field("baby_toy_in_bag", baby_toy_in_bag);
    v.field("toy_hand", toy_hand);
    v.field("toy_baby_hand", toy_baby_hand);
    v.field("color_box_hand", color_box_hand);
    v.field("color_box_kid_table", color_box_kid_table);
    v.field("color_box_in_bag", color_box_in_bag);
    v.field("tv_on_wall", tv_on_wall);
    v.field("tv_hands", tv_hands);
    v.field("tv_garage", tv_garage);
    v.field("tv_remote_hand", tv_remote_hand);
    v.field("hands_body", hands_body);
    v.field("icecream_shop", icecream_shop);
    v.field("icecream_shop_hand", icecream_shop_hand);
    v.field("icecream_hand", icecream_hand);
    v.field("icecream_kid_hand", icecream_kid_hand);
    v.field("book_market", book_market);
    v.field("bookkeeper_hand_book", bookkeeper_hand_book);
    v.field("book_hand", book_hand);
    v.field("book_kid_hand", book_kid_hand);
    v.field("mom_book_store_trigger", mom_book_store_trigger);
    v.field("rubic_cube_hand", rubic_cube_hand);
    v.field("key_hand", key_hand);
    v.field("information_desker", information_desker);
    v.field("information_desk_enter_1", information_desk_enter_1);
    v.field("information_desk_enter_2", information_desk_enter_2);
    v.field("tv_market", tv_market);
    v.field("car1", car1);
    v.field("car2", car2);
    v.field("car3", car3);
    v.field("carPositions", carPositions);
    v.field("car_camera", car_camera);
    v.field("screan_fader", screan_fader);
    v.field("canvas_screen_fader", canvas_screen_fader);
    v.field("canvas_cf", canvas_cf);
    v.field("shoping_bags_in_car", shoping_bags_in_car);
    v.field("dialog_chatings", dialog_chatings);
    v.field("Dialog_Text", Dialog_Text);
    v.field("Next_Dialog_Button", Next_Dialog_Button);
    v.field("store_models", store_models);
    v.field("mother_store_models", mother_store_models);
}

// ---- lifetime -------------------------------------------------------------------------------------

void ReferenceManager_Shoping::OnEnable() {
    VC::CURRENT_CHAPTER = kChapterNumber;
    SetStoreTextures();
    if (auto* manager = StoreManager::Instance()) manager->HideStoreCanvas(false);
    // Subscribed now: the hub's answers, the countdown and the bars are heard from the start.
    if (!subscriptions_.empty()) return;
    // Reached again only after `OnDestroy` has emptied the list, so switching the object off and
    // on does not make events arrive twice. A bar's start hides the controls; its completion
    // brings them back through `OnProgressDone`.
    subscriptions_ = hub_chapter::SubscribeHubEvents(*this, [](ReferenceManager_Shoping& me, auto status) {
        if (status == ProgressUtils::Progress_Status::PROGRESS_START) me.HideCFCanvas();
        if (status == ProgressUtils::Progress_Status::PROGRESS_COMPLETE) me.OnProgressDone();
    });
    wm::Ref<ReferenceManager_Shoping> self(this);
    // The callback tests a `Ref` before using it, so it does nothing once the controller is gone.
    // The `this` passed second is the owner that `OnDestroy` unsubscribes by.
    subscriptions_.push_back(StorePanel::OnCoinsGiven.Subscribe([self] { if (self) self->OnCoinsCollected(); }, this));
}

void ReferenceManager_Shoping::Start() {
    ChapterFlow::Start();
    hub_chapter::AdoptHubDialogs(*this);
    // The check measures the levels held by the manager, so it is left out when none is set.
    if (levelManager) CheckScene();
    hasRated = wm::PlayerPrefs::GetInt(VC::RATE, 0);
    // The time scale is global, so it is set outright rather than taken as the last scene left it.
    wm::Time::SetTimeScale(1);
    VC::IS_FIRST_LEVEL = false;
    // 0 when nothing is saved, meaning no level is completed; a saved 3 would mean level 2 is the
    // highest one done.
    MaxCompletedLevel = wm::PlayerPrefs::GetInt(kCompletedLevelKey, 0);
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayBGSound();
    if (auto* manager = StoreManager::Instance()) manager->ShowFading2(0.5f);
    // Scheduled by name with the shorter delay, so the rooms are set up before the story position
    // is read.
    Invoke("SetupEnvironment", kEnvironmentDelay);
    Invoke("SetupChating", kChatDelay);
}

// Needs `levelManager` to be set, which `Start` sees to before calling.
void ReferenceManager_Shoping::CheckScene() const {
    using namespace scene_check;
    const std::string where = "ReferenceManager_Shoping on '" + gameObject()->name() + "': ";
    CheckLevels(*this, where, kLevels, kStartPoses);
    // The required sizes are counts, one above the highest index used: 34 map points cover indexes
    // 0 to 33.
    AtLeast(where, Levels()->mapPositions.size(), kMapPoints, "map points");
    AtLeast(where, carPositions.size(), kCarPoses, "car poses");
    AtLeast(where, highlightedObjects.size(), kGlows, "glow targets");
    // Has to come before the loop below, which dereferences the three TV parents without a null
    // test of its own.
    Required(where, {{"fpsPlayer", fpsPlayer}, {"fpsCamera", fpsCamera}, {"car1", car1}, {"baby", baby},
                     {"information_desker", information_desker}, {"tv_market", tv_market},
                     {"tv_on_wall", tv_on_wall}, {"tv_hands", tv_hands}, {"tv_garage", tv_garage}});
    // Each parent needs at least three models, since one of three is shown in each place. The name
    // is paired with the pointer so that the message can tell which parent falls short.
    for (const auto& [name, models] : {std::pair{"tv_on_wall", &tv_on_wall}, std::pair{"tv_hands", &tv_hands},
                                       std::pair{"tv_garage", &tv_garage}})
        AtLeast(where, static_cast<size_t>((*models)->transform()->childCount()), kTvModels,
                std::string("TV models under ") + name);
}

void ReferenceManager_Shoping::OnDestroy() {
    ChapterFlow::OnDestroy();
    hub_chapter::UnsubscribeHubEvents(*this);
    // The coins event is dropped by owner, so its id is not needed here. Clearing the list
    // afterwards is what lets a later `OnEnable` subscribe afresh.
    StorePanel::OnCoinsGiven.UnsubscribeOwner(this);
    subscriptions_.clear();
}

void ReferenceManager_Shoping::SetupEnvironment() {
    if (auto* rooms = EnvironmentManager::Instance()) rooms->SetupRooms();
}

void ReferenceManager_Shoping::SetupChating() {
    auto* manager = StoreManager::Instance();
    // Without a store manager there are no plans to place the player in, so neither the story
    // position is set nor `ShowChating` scheduled.
    if (!manager) return;
    // The saved place is a pair, a plan and a position within it, worked out against the manager's
    // list of plans.
    const StoryPosition saved = StoryPosition::Saved(manager->level_plans);
    VC::CURRENT_STORY_LEVEL = saved.plan;
    VC::CURRENT_LEVEL_ID_OF_LP = saved.position;
    manager->PrepareCUtScene();
    Invoke("ShowChating", kChatShowDelay);
}

// Controls and look return before the step is reported, so anything that step switches off stays
// off.
void ReferenceManager_Shoping::OnProgressDone() {
    ShowCFCanvas();
    if (auto* look = Look()) look->SetEnabled(true);
    OnInstructionComplete();
}

// Looked up anew on each call and null without a camera, so callers test the result as
// `OnProgressDone` does.
SmoothMouseLook* ReferenceManager_Shoping::Look() const {
    return fpsCamera ? fpsCamera->GetComponent<SmoothMouseLook>() : nullptr;
}

// ---- the hands' and the relay's moments -----------------------------------------------------------

void ReferenceManager_Shoping::OnAtmRecipt() { heard.emplace_back("OnAtmRecipt"); }
// Like its two neighbours, it only adds its name to the trail and moves no step on.
void ReferenceManager_Shoping::OnAtmReciptLeft() { heard.emplace_back("OnAtmReciptLeft"); }
void ReferenceManager_Shoping::OnBillFinished() { heard.emplace_back("OnBillFinished"); }

void ReferenceManager_Shoping::SetBabyCry() {
    // A bool parameter holds until it is set back, whereas the trigger in `PlayKidHi` is spent
    // once it fires. Without a baby or an animator nothing happens.
    if (auto* animator = baby ? baby->GetComponent<wm::Animator>() : nullptr) animator->SetBool("isCrying", true);
}

void ReferenceManager_Shoping::PlayKidHi() {
    if (auto* animator = active_kid ? active_kid->GetComponent<wm::Animator>() : nullptr) animator->SetTrigger("is_hi");
}

// ---- the store and the menus --------------------------------------------------------------------

void ReferenceManager_Shoping::SetStoreTextures() {
    if (const StorePanel* store = StorePanel::Instance()) StoreLooks::DressRooms(*store, store_models);
    SetMotherStoreTextures();
}

// Kept apart from the rooms so that the mother's pieces can be dressed again on their own.
void ReferenceManager_Shoping::SetMotherStoreTextures() {
    if (const StorePanel* store = StorePanel::Instance()) StoreLooks::DressMother(*store, mother_store_models);
}

void ReferenceManager_Shoping::OnLevelSelected() { LevelMenuChoice::Start(*this); }

void ReferenceManager_Shoping::OnButtonFinishMoreGames() {
    if (auto* sounds = SoundManager_Shoping::Instance()) sounds->PlayClickSound();
    HideGameFinishParticles(false, false);
    // A preference outlives the scene, so it carries the request over to the home menu; it is
    // written before the load for that reason.
    wm::PlayerPrefs::SetInt(kShowChapterPanel, 1);
    wm::SceneManager::LoadScene(kHomeScene);
}
