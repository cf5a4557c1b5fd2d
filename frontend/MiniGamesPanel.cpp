/*
 * Lists the mini-games as locked or open, shows the details of a pressed one, and launches it for
 * keys or a rewarded ad. A press stores its id in CURRENT_MINI_GAME, which both Play handlers and
 * the launch read later, so it must hold the chosen id before they run. Both ways of paying end in
 * PlayMiniGame, whose delayed call switches the scene. Back closes the details first and the panel
 * on the next press.
 */
#include "frontend/MiniGamesPanel.h"

#include "core/AdService.h"
#include "core/DeepLinkManager.h"
#include "core/FrontendCalls.h"
#include "core/KeysManager.h"
#include "core/Plug.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "frontend/HomePanel.h"
#include "player/UIManager.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(MiniGamesPanel)

namespace {
// Core asks through its own calls; these are the MiniGamesPanel's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::PressMiniGame.Set(&OnComponent<&MiniGamesPanel::OnMiniGamePressed, int>);

constexpr int kHomeScene = 8;
constexpr float kLaunchDelay = 0.1f;

using VC = VariableConstants;

bool InHomeScene() { return wm::SceneManager::GetActiveScene().buildIndex() == kHomeScene; }

void SetInteractable(const wm::Ref<wm::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

void ShowButton(const wm::Ref<wm::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void Click() {
    if (auto* game = StoreManager::Instance()) game->PlayClickSound();
}

// A required chapter of 2 and level of 5 give "Reach Rank 2 level 5 to Unlock".
std::string Unlock(const MGEventData& event) {
    return "Reach Rank " + std::to_string(event.requiredChapter) + " level " +
           std::to_string(event.requiredChapterLevel) + " to Unlock";
}

// Null without a StoreManager or for an id outside its event list. The pointer refers into that
// list, so it must not be kept across a change to it.
const MGEventData* EventOf(int id) {
    StoreManager* game = StoreManager::Instance();
    if (!game || id < 0 || id >= static_cast<int>(game->minigamesEvents.size())) return nullptr;
    return &game->minigamesEvents[static_cast<size_t>(id)];
}
}  // namespace

void MiniGamesPanel::BindMethods(wm::MethodTable& t) {
    t.Add("OnMiniGamePressed", &MiniGamesPanel::OnMiniGamePressed);
    t.Add("OnMiniGamePlay", &MiniGamesPanel::OnMiniGamePlay);
    t.Add("OnMiniGamePlayOnAd", &MiniGamesPanel::OnMiniGamePlayOnAd);
    t.Add("OnBackPressed", &MiniGamesPanel::OnBackPressed);
    t.Add("PlayMiniGame", &MiniGamesPanel::PlayMiniGame);
    // PlayMiniGame reaches this method through Invoke with the same string, so the two spellings
    // have to stay equal.
    t.Add("PlayMiniGamee", &MiniGamesPanel::PlayMiniGamee);
    t.Add("StartBounceAnimation", &MiniGamesPanel::StartBounceAnimation);
    t.Add("Boundi", &MiniGamesPanel::Boundi);
}

void MiniGamesPanel::visit(wm::FieldVisitor& v) {
    v.field("miniGamesBGs", miniGamesBGs);
    v.field("gameDetails", gameDetails);
    v.field("detailsPanel", detailsPanel);
    v.field("txtTitle", txtTitle);
    v.field("txtDescription", txtDescription);
    v.field("txtKeys", txtKeys);
    v.field("txtPlay", txtPlay);
    v.field("txtPlayCenter", txtPlayCenter);
    v.field("btnPlay", btnPlay);
    v.field("btnPlayRewardedAd", btnPlayRewardedAd);
    v.field("keygetButton", keygetButton);
    v.field("minigameSceneIndexes", minigameSceneIndexes);
    v.field("sceneNames", sceneNames);
    v.field("isAnimating", isAnimating);
    v.field("bounceStrength", bounceStrength);
    v.field("bounceDuration", bounceDuration);
    v.field("bounceLoops", bounceLoops);
}

// Turns the level within the current plan into a count across plans by adding the sizes of the
// plans before it. With plans of 10 and 12 levels, story level 2 and level id 3 give 10 + 12 + 3 =
// 25. Without a StoreManager the plan-local id is returned alone.
int MiniGamesPanel::GetGlobalCurrentLevel() {
    StoreManager* game = StoreManager::Instance();
    int global = VC::CURRENT_LEVEL_ID_OF_LP;
    if (!game) return global;
    const int plans = static_cast<int>(game->level_plans.size());
    for (int p = 0; p < VC::CURRENT_STORY_LEVEL && p < plans; ++p)
        global += static_cast<int>(game->level_plans[static_cast<size_t>(p)].level_ids.size());
    return global;
}

// An id counts as listed only when the event, its details and its background image slot all exist.
// ShowEntry and OnMiniGamePressed rely on this check before they index the lists and dereference
// EventOf.
bool MiniGamesPanel::Listed(int id) const {
    return EventOf(id) && id < static_cast<int>(gameDetails.size()) && id < static_cast<int>(miniGamesBGs.size());
}

void MiniGamesPanel::OnEnable() {
    StoreManager* game = StoreManager::Instance();
    const int count = game ? static_cast<int>(game->minigamesEvents.size()) : 0;
    // Stopping at the first unlisted id loses nothing: the check compares the id with list sizes,
    // so every higher id would fail too.
    for (int k = 0; k < count && Listed(k); ++k) ShowEntry(k);
    AdManager_Intersititial::OnPanelToggle.Raise(false);
}

// Requires a listed id. The image slot itself may still be empty, which is tested further down,
// after the texts that do not need it.
void MiniGamesPanel::ShowEntry(int id) {
    const MGEventData& event = *EventOf(id);
    const GameDetails& details = gameDetails[static_cast<size_t>(id)];
    wm::Image* entry = miniGamesBGs[static_cast<size_t>(id)].get();
    // The required count itself unlocks: with 12 required, global level 11 is locked and 12 is
    // open.
    const bool locked = GetGlobalCurrentLevel() < event.requiredLevelsToUnlock;
    SetShown(details.disabledTxt, locked);
    SetShown(details.txtTile, !locked);
    // The unlock note is the third child, hence the test for more than two children before
    // GetChild(2).
    if (locked && details.disabledTxt && details.disabledTxt->transform()->childCount() > 2)
        if (auto* note = details.disabledTxt->transform()->GetChild(2)->gameObject()->GetComponent<wm::Text>())
            note->text = Unlock(event);
    if (!entry) return;
    entry->sprite = locked ? details.disableEventLight : details.enabledEvent;
    // A locked entry's button stays as the scene left it.
    if (auto* button = entry->gameObject()->GetComponent<wm::Button>(); button && !locked)
        button->SetInteractable(true);
}

void MiniGamesPanel::OnDisable() {
    if (detailsPanel) detailsPanel->gameObject()->SetActive(false);
    if (auto* ads = Plug<AdService>::Get()) ads->ToggleGameplayBanner(true);
    // OnMiniGamePlay disables Play while a launch is under way; it is enabled again here so that
    // the next opening does not start with a dead button.
    SetInteractable(btnPlay, true);
}

void MiniGamesPanel::OnMiniGamePressed(int id) {
    // A deep link or a scene binding may name any number: only a listed mini-game opens.
    if (!Listed(id)) return;
    Click();
    VC::CURRENT_MINI_GAME = id;
    if (auto* ads = Plug<AdService>::Get()) ads->ToggleGameplayBanner(false);
    const MGEventData& event = *EventOf(id);
    const GameDetails& details = gameDetails[static_cast<size_t>(id)];
    if (detailsPanel) detailsPanel->sprite = "events/" + details.icon_details;
    if (txtTitle) txtTitle->text = "Ends in " + event.timeleftWRTCurrentDate;
    if (txtDescription) txtDescription->text = details.description;
    const int price = event.requiredeKeys;
    if (txtPlayCenter) txtPlayCenter->gameObject()->SetActive(price == 0);
    if (txtPlay) txtPlay->gameObject()->SetActive(price != 0);
    // This picks which button is offered. At a price of 3, holding 2 keys shows the ad button,
    // while 3 keys show Play; the two are never set visible together.
    const bool short_of_keys = VC::TOTAL_KEYS < price;
    ShowButton(btnPlayRewardedAd, short_of_keys);
    ShowButton(btnPlay, !short_of_keys);
    if (txtKeys) txtKeys->text = std::to_string(price);
    // Shown last, once texts, price and buttons match the pressed mini-game, so the previous one's
    // details do not appear.
    if (detailsPanel) detailsPanel->gameObject()->SetActive(true);
    SetInteractable(btnPlay, true);
    SetInteractable(btnPlayRewardedAd, true);
}

// The argument is ignored; the mini-game is the one stored by the last press or deep link. An id
// without an event ends the handler before the click sound.
void MiniGamesPanel::OnMiniGamePlay(int) {
    const MGEventData* event = EventOf(VC::CURRENT_MINI_GAME);
    if (!event) return;
    const int price = event->requiredeKeys;
    Click();
    // A pending deep link's first Play only makes its mini-game the current one.
    if (auto* links = DeepLinkManager::Instance(); links && links->selectedMinigameIndex >= 0) {
        if (Listed(links->selectedMinigameIndex)) VC::CURRENT_MINI_GAME = links->selectedMinigameIndex;
        links->selectedMinigameIndex = -1;
        return;
    }
    // The keys are compared again here because the total may have changed since the popup chose
    // its buttons.
    if (VC::TOTAL_KEYS >= price) {
        VC::IS_MINIGAME_OPEN_FROM_MAINMENUE = InHomeScene();
        // Disabled before the payment starts, so repeated taps cannot take the price twice.
        SetInteractable(btnPlay, false);
        StoreManager* game = StoreManager::Instance();
        const wm::Ref<MiniGamesPanel> self(this);
        if (price > 0 && game) {
            // With a price, the launch waits for the payment's callback; a free mini-game launches
            // directly. The Ref covers the panel being destroyed in between.
            game->SubtractMoney(1, price, btnPlay ? btnPlay->transform() : nullptr, 0.2f, 2, [self] {
                if (self) self->PlayMiniGame(0);
            });
        } else {
            PlayMiniGame(0);
        }
        // Sent as soon as the payment has been requested, not from its callback, so the event does
        // not prove that the scene was reached.
        VC::SendMiniGameStartEvent(VC::CURRENT_MINI_GAME);
        return;
    }
    if (!KeysManager::Instance()) return;
    if (auto* game = StoreManager::Instance()) {
        // The start point is set before the alert opens, so it already refers to this panel's key
        // button, or to nothing if there is none.
        game->coinsAnimStatPoint = keygetButton ? keygetButton->transform() : nullptr;
        VC::CURRENT_KEY_COLLECT_TARGET = 1;
        game->ShowShortageAlert(1);
    }
}

// Launches the current mini-game in exchange for a watched ad; no keys are taken on this path.
void MiniGamesPanel::OnMiniGamePlayOnAd() {
    Click();
    SetInteractable(btnPlayRewardedAd, false);
    auto* ads = Plug<AdService>::Get();
    if (!ads) return;
    const wm::Ref<MiniGamesPanel> self(this);
    ads->ShowRewardedAd(
        nullptr,
        [self](bool rewarded) {
            // Closing the ad without the reward launches nothing and sends no start event.
            if (!self || !rewarded) return;
            VC::IS_MINIGAME_OPEN_FROM_MAINMENUE = InHomeScene();
            self->PlayMiniGame(0);
            VC::SendMiniGameStartEvent(VC::CURRENT_MINI_GAME);
        },
        [self](AdFailedType) {
            // A failed ad gives the button back so the player can try again.
            if (self) SetInteractable(self->btnPlayRewardedAd, true);
        });
}

// The index is ignored, since the delayed call reads CURRENT_MINI_GAME itself. Changing that value
// within the 0.1 seconds changes which scene opens.
void MiniGamesPanel::PlayMiniGame(int) { Invoke("PlayMiniGamee", kLaunchDelay); }

void MiniGamesPanel::PlayMiniGamee() {
    const int id = VC::CURRENT_MINI_GAME;
    // Scene indexes and scene names are parallel lists by mini-game id, so the id has to fit both
    // before either is read.
    if (id < 0 || id >= static_cast<int>(minigameSceneIndexes.size()) || id >= static_cast<int>(sceneNames.size()))
        return;
    // The index is stored before the switch is requested, which goes by name.
    VC::CURRENT_MINI_GAME_SECENE_INDEX = minigameSceneIndexes[static_cast<size_t>(id)];
    if (auto* game = StoreManager::Instance()) game->SwitchSceneS(sceneNames[static_cast<size_t>(id)]);
}

bool MiniGamesPanel::DetailsShown() const { return detailsPanel && detailsPanel->gameObject()->activeSelf(); }

void MiniGamesPanel::OnBackPressed() {
    Click();
    // A deep link's choice is spent once the player leaves the popup or the panel.
    if (auto* links = DeepLinkManager::Instance()) links->selectedMinigameIndex = -1;
    auto* ads = Plug<AdService>::Get();
    // The first Back only closes the details and returns, leaving the panel open and the resume
    // callback untouched for the next Back.
    if (DetailsShown()) {
        detailsPanel->gameObject()->SetActive(false);
        if (ads) {
            ads->ToggleGameplayBanner(false);
            ads->ShowMediumRectangleBanner(false);
        }
        return;
    }
    if (ads && !HomePanel::Instance()) ads->HideBanerAd();
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(UIManager::previous_cam_far_val);
    gameObject()->SetActive(false);
    // The resume runs once: a later Back, from a panel opened elsewhere, must not call it again.
    const auto resume = [] {
        if (auto call = std::exchange(StoreManager::onCloseEventsPanel, nullptr)) call();
    };
    if (ads)
        ads->ShowInterAd(resume);
    else
        resume();
}

void MiniGamesPanel::StartBounceAnimation(int index) {
    // The range tests come before the slot is read, since an index outside the list must not reach
    // operator[]. A bounce already marked as running blocks another on any entry.
    if (isAnimating || index < 0 || index >= static_cast<int>(miniGamesBGs.size()) || !miniGamesBGs[index]) return;
    isAnimating = true;
    wm::Tweens::Scale(miniGamesBGs[static_cast<size_t>(index)]->transform(), bounceStrength, bounceDuration)
        ->SetLoops(bounceLoops, wm::LoopType::Yoyo)
        ->SetEase(wm::Ease::OutBounce);
}
