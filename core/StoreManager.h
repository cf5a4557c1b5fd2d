#pragma once
// The game manager: kept alive from the home scene's first start to the end of the run.
// It owns the overlays that outlive scene changes (loading bar, alert, input blockers,
// fades), the story plans and bonus levels, and every switch of story scene.

#include <functional>
#include <string>
#include <vector>

#include "core/BonusLevel.h"
#include "core/CutSceneData.h"
#include "core/LevelN.h"
#include "core/MGEventData.h"
#include "core/MessagePopup.h"
#include "core/MiniGameHud.h"
#include "core/PKeyValue.h"
#include "core/Singleton.h"
#include "core/StoryLevelTrait.h"
#include "core/Trait.h"
#include "core/TraitType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StoreManager : public Singleton<StoreManager> {
    WM_COMPONENT(StoreManager, Singleton<StoreManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Scene objects and data, in declaration order.
    wm::Ref<wm::GameObject> block_panel, block_panel2;
    std::vector<std::string> bgs;  // loading backgrounds by screen class
    wm::Ref<wm::Text> alert_title, alert_msg;
    std::vector<LevelN> level_plans;
    int scene_no = 0;
    wm::Ref<wm::Text> barProgressTxt;
    wm::Ref<wm::GameObject> canvas_loading, barMain;
    wm::Ref<wm::Image> bar;
    wm::Ref<wm::GameObject> screan_fade;
    wm::Ref<wm::GameObject> alert_dialog;
    std::function<void()> onFadeM;
    std::shared_ptr<const wm::AudioClip> lc_sound, click_sound;
    std::function<void()> onCloseAlert;
    wm::Ref<wm::GameObject> screan_fade2;
    wm::Ref<wm::GameObject> loadingPanel2;
    std::vector<BonusLevel> bonusLevels;
    wm::Ref<wm::GameObject> eventsPanle;
    wm::Ref<wm::AudioSource> audio_source;
    float currentTimeSpeed = 1;
    std::string default_title = "Network Error";
    std::string default_msg = "Please enable your network and retry!";
    // Told once when the device refuses a save; the game keeps the change and saves it later.
    std::string save_error_title = "Not saved yet";
    std::string save_error_msg = "Your device is full. Your progress is kept and saved as soon as there is room.";
    std::shared_ptr<const wm::AudioClip> cribSound;
    wm::Ref<wm::GameObject> level_complete_panel;
    wm::Ref<wm::Transform> btn_get_200_coins, coinsAnimStatPoint;
    std::shared_ptr<wm::Prefab> adPrefab;
    wm::Ref<wm::GameObject> adObj;
    std::vector<MGEventData> minigamesEvents = std::vector<MGEventData>(4);
    int activeMinigameEvent = 0, nextActiveminigameevent = 0;
    bool isNotificationsSchedualForThisGame = true;  // an away reminder is pending
    // Story chats and cut-scenes.
    wm::Ref<wm::GameObject> chat_dialog;   // the running chat
    wm::Ref<wm::AudioSource> bgMusic;      // the chapter's music, quiet while a cut-scene plays
    std::vector<CutSceneData> sl_cs_pos;   // one per story plan
    std::vector<std::string> videosNames;  // resource paths of the chat cut-scenes
    std::string selectVideoPath;
    std::shared_ptr<wm::Prefab> chatPlayerPrefab;
    wm::Ref<wm::GameObject> mChatCutscene;  // the current plan's chat cut-scene player
    wm::Ref<wm::GameObject> mCutScene;      // the intro cut-scene player
    static inline bool is_showing_coins_ad = false;
    // The store, reward store, traits, events, badge and mini-game canvases.
    wm::Ref<wm::GameObject> store_canvas, store_coins_bar, store_keys_bar, store_panel, reward_store_panel;
    wm::Ref<wm::GameObject> store_bonus_penal, traitsPanel, quizPanel, badgeDetailsPanel;
    wm::Ref<MiniGameHud> miniGameStartMsgPopup;
    wm::Ref<MessagePopup> popupManager;
    std::function<void()> badDetailCloseAction;
    std::vector<PKeyValue> diaperCollectGameKeyValues;  // the mini-game leaderboard
    // The shortage alerts: index 0 not enough coins, 1 not enough keys; shown in the
    // wallets' alert panels through error_title and error_msg.
    std::vector<std::string> alert_titles, alert_msgs;
    wm::Ref<wm::Text> error_title, error_msg;
    // A store purchase is under way from its tap to the end of its payment.
    static inline bool isProcessingPurchase = false;
    // Single slots: the last one to set them wins.
    static inline std::function<void()> OnCloseEvent, onCloseEventsPanel;
    using RankCalculate = wm::Event<>;
    static inline RankCalculate myMultiDelegate;

    // Traits: one score per TraitType, kept in 0..100 and saved whole under "traits_data".
    std::vector<int> traitsPoints = std::vector<int>(kTraitCount, 0);
    std::vector<Trait> gameTraits;
    std::vector<StoryLevelTrait> storyLevelTraits;
    TraitType dummyTraitType = TraitType::Strength;

    using Call = std::function<void()>;

    // Lifetime and start.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowMainMenuTutorial();
    // A deep link to a listed mini-game arrived while the game runs.
    void OnDeepLinkAccepted();

    // Loading bar and overlays.
    void ShowLoadingCanvas2(float val, std::function<void()> onLoadingDone);
    void HideLoadingPanel();
    void SetAsyncLoadProgress(float progress);
    void ShowLoadingPanel2();
    void HideLoadingPanel2();
    void ShowErrorMsg(const std::string& title, const std::string& msg, std::function<void()> onDialogOK);
    void OnErrorAlertOK();
    void ShowNoInternetPopup();
    void DisableInteraction(bool val);
    void EnableInteraction();
    void ShowFading(std::function<void()> onFadeMiddle);
    void OnFadingMiddle();
    void OnFadingEnd();
    void ShowFading2(float aSpeed);

    // Sounds, only while the sound setting is on.
    void PlayOneShot(std::shared_ptr<const wm::AudioClip> clip, float volume);
    void PlayClickSound(std::shared_ptr<const wm::AudioClip> click_sound_1, float volume);
    void PlayClickSound();
    void PlayCribPlacementSound();

    // Buttons and debugging.
    void OnSpeedIncrease();
    bool IsTouchOverUI() const;
    void checkleftright(wm::GameObject* playerController) const;
    void AinmateView(wm::GameObject* view);

    // Level-complete hand-over and currency effects.
    void InitCompleteParticles();
    void DestroyCompleteParticles();
    void ShowCompleteDialog(int level_id, float lt, Call onStart, Call onBtn2x, Call onBtnNoThanks, Call onBtnNxt,
                            Call onbtnClaimed);
    void Testt();
    void ShowAdOrRate(Call onAdClose);
    void ShowNoThanksAd(Call onAdClose) { ShowAdOrRate(std::move(onAdClose)); }
    void ShowAdmobIneterstitial(Call onAdClose);
    // Takes exactly `ammount` coins (type 0) or keys and grants the purchase (`onComplete`)
    // in the same step; the icons that fly to `targetPosition` are only the picture.
    void SubtractMoney(int type, int ammount, wm::Transform* targetPosition, float interval, int index,
                       Call onComplete);
    void PlayCoinsGetAnim();
    void PlayKeysGetAnimAd();
    void PlayCoinsGetAnims();
    void StartCoinsGetAnim(int coinsAmmount);
    void StartKeysGetAnim(int keysAmount);
    void UpDatePlayerCoinsAmount(int money);
    void UpDatePlayerKeysAmount(int money);

    // Store, events and mini-game hooks (StoreManager_hooks.cpp).
    void ShowStoreCanvas(bool val, bool val2);
    void ShowStoreCanvas2(bool val);
    void HideStoreCanvas(bool val);
    void ShowStore();
    void HideStore();
    void ShowRewardStoreCanvas(bool val);
    void OnStoreExit();
    void OnStoreBonusLevelExit();
    void ShowEventsPanel(Call onClose);
    void ShowMiniGameStartPopup(Call onPopupClose);
    void SetMiniGamePauseButton(Call listener);
    void HideMiniGameHUD();
    void ShowEventUnlockPopup(Call onComplete);
    void CalculateBadgeDetails();
    void ShowBadgeDetails(Call badgeAction);
    // The alert of `currency` (0 coins, 1 keys) in that wallet's alert panel.
    void ShowShortageAlert(int currency);
    static void BindHookMethods(wm::MethodTable& t);
    void VisitHooks(wm::FieldVisitor& v);

    // Traits (StoreManager_traits.cpp).
    void LoadTraitsData();
    void SaveTraitsData(int traitId, int traitvalue);
    void SetupTraitsData();
    void ShowTraitsPanel2(int val);
    void OnPlayQuiz(int type);
    void SetupTraits();

    // Story chats and cut-scenes (StoreManager_chat.cpp).
    void ShowChatDialog3d(int chat_id, Call onStart, Call onEnd, std::function<void(const std::string&)> onMessageEvent,
                          wm::AudioSource* bgSound);
    void PrepareCUtScene();
    void PlayChatCutScene(Call start, Call stop, std::function<void(float)> progress);
    void DeleteVideo();
    // The current plan's chat line before which its cut-scene plays; -1 for none.
    int CutScenePosition() const;

    // Ads (StoreManager_ads.cpp).
    void CheckAd();


    // Story plans and bonus levels.
    void SwitchBonusScene();
    void PlayNextStoryLevel();
    // The story's number (from 0) of place `level_id` of plan `story_level`: the place plus the
    // lengths of the plans from `start_id` up to that plan.
    int GetGlobleCurrentLevel(int story_level, int level_id, int start_id) const;
    // Whether plan `plan` has a level at place `position`.
    bool HoldsPlace(int plan, int position) const;

    // Scene switching.
    void SwitchScene(int c_scene);
    void SwitchScene(int sceneToUnload, int sceneToLoad);
    void SwitchSceneS(const std::string& c_scene);
    void SwitchScene(const std::string& sceneToUnload, const std::string& sceneToLoad);
    void SwitchHouseScene(bool toNight);
    // Whether a relayed switch may start from the scene the game says it is in.
    static bool RelayAccepts(int currentSceneIndex);
    // The build scene of a plan's level id.
    static int SceneOfLevel(const LevelN& plan, int levelId);

private:
    wm::Coroutine LoadingBar(float seconds, std::function<void()> onLoadingDone);
    wm::Coroutine NamedSwap(std::string sceneToUnload, std::string sceneToLoad);
    wm::Coroutine ScaleBounce(wm::Ref<wm::GameObject> view);
    wm::Coroutine RetryChat(int chat_id, Call onStart, Call onEnd, std::function<void(const std::string&)> onMessageEvent);
    void OnLoadingBarEnd(const std::function<void()>& onLoadingDone);
    // The mini-game panel of an accepted deep link, when one is waiting.
    void OpenDeepLinkedMiniGame();
    // What every scene switch starts with: the loading canvas over the store, and no
    // picture download left running into the next scene.
    void CoverSceneChange(float barSeconds);
    void OnSceneUnloaded(wm::Scene scene);

    wm::CoroutineId progressRoutine = 0;
    wm::CoroutineId swapRoutine = 0;
    int sceneUnloadedSubscription = 0;
    int writeRefusedSubscription = 0;
    wm::CoroutineId coinSpend = 0, keySpend = 0;
};
