#pragma once
// The chapter level machine's operations. A chapter's source includes this once and
// instantiates ChapterFlow for its class; C names the chapter's class in every operation.

#include <memory>
#include <utility>

#include "chapters/common/ChapterFlow.h"
#include "chapters/common/FlowDialogs.h"
#include "core/CoinsManager.h"
#include "core/CountDownTimer.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/AdManager_Intersititial.h"
#include "services/HouseAdServerData.h"

namespace chapter_flow {
using VC = VariableConstants;
using Call = std::function<void()>;

constexpr int kHomeScene = 8;

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

inline bool Showing(const wm::Ref<wm::GameObject>& object) { return object && object->activeSelf(); }

inline const std::vector<int>* PlanIds() {
    auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    if (!manager || !InRange(manager->level_plans, plan)) return nullptr;
    return &manager->level_plans[static_cast<size_t>(plan)].level_ids;
}

// A plan entry's story level id: entries of 100 or more carry their scene in the hundreds.
inline int StoryLevelId(int entry) { return entry >= 100 ? entry % 100 : entry; }

inline void SetCollider(wm::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<wm::Collider>()) collider->SetEnabled(enabled);
}

inline void PauseTimerNow() {
    if (auto* timer = CountDownTimer::Instance()) timer->PauseTimer();
}

inline void ResumeTimer() {
    if (auto* timer = CountDownTimer::Instance()) timer->PlayTimer();
}

inline void CloseCrossPromotion() {
    if (auto* promo = HouseAdServerData::Instance()) promo->DisableAd(false);
}

inline void RequestInterstitial(Call onClose) {
    if (auto* ads = AdManager_Intersititial::Instance())
        ads->ShowInterAd(std::move(onClose));
    else if (onClose)
        onClose();
}

inline void LoadHome() {
    if (auto* manager = StoreManager::Instance())
        manager->SwitchScene(VC::CURRENT_SCENE_INDEX, kHomeScene);
    else
        wm::SceneManager::LoadScene(kHomeScene);
}

// A chapter's optional data, with the house's value when it gives none.
template <class C>
constexpr int InterstitialEvery() {
    if constexpr (requires { C::kInterstitialEvery; }) return C::kInterstitialEvery;
    return 4;
}

// The background and level-complete sources: named on the house's sounds, slots 0 and 4 on
// the slot-shaped ones.
template <class S>
wm::AudioSource* Background(S* sounds) {
    if constexpr (requires { sounds->bgSound; })
        return sounds->bgSound.get();
    else
        return sounds->sound_AS.empty() ? nullptr : sounds->sound_AS[0].get();
}

template <class S>
wm::AudioSource* CompleteSource(S* sounds) {
    if constexpr (requires { sounds->levelCompleteSound; })
        return sounds->levelCompleteSound.get();
    else
        return sounds->sound_AS.size() > 4 ? sounds->sound_AS[4].get() : nullptr;
}

template <class S>
void StopAtPlayer(S* sounds) {
    if constexpr (requires { sounds->StopPlayerPositionSound(false); })
        sounds->StopPlayerPositionSound(false);
    else
        sounds->StopPlayerPositionSound();
}

template <class Sounds>
void Click() {
    if (auto* sounds = Sounds::Instance()) sounds->PlayClickSound2();
}

// The level's counters and flags the time-out, the offers and the pause keep: the chapter's
// own fields, or those of the holder its `Held()` gives.
template <class C>
auto& Held(C& c) {
    if constexpr (requires { c.Held(); })
        return c.Held();
    else
        return c;
}

// The dialogs by the machine's names: the chapter's own fields, or what its `Dialogs()` names.
template <class C>
FlowDialogs Dialogs(C& c) {
    if constexpr (requires { c.Dialogs(); })
        return c.Dialogs();
    else
        return {c.MsgCanvas, c.timesUpDialog, c.gameOverPanel, c.rewardDialog, c.PauseMenu, c.networkDialog,
                c.loadingDialog};
}
}  // namespace chapter_flow

template <class C>
void ChapterFlow<C>::BindStoryMethods(wm::MethodTable& t) {
    using F = ChapterFlow<C>;
    t.Add("ShowChating", &F::ShowChating);
    t.Add("SetFpsPlayerPosition", &F::SetFpsPlayerPosition);
    t.Add("onCompleteNextNew", &F::onCompleteNextNew);
    t.Add("ShowCompleteDialog", &F::ShowCompleteDialog);
    t.Add("PauseListner", &F::PauseListner);
}

template <class C>
void ChapterFlow<C>::BindMethods(wm::MethodTable& t) {
    if constexpr (requires { C::kNamesItsOwnCalls; })
        return;
    else if constexpr (requires { C::kAnswersOwnDialogs; })
        BindStoryMethods(t);
    else
        BindAllMethods(t);
}

template <class C>
void ChapterFlow<C>::BindAllMethods(wm::MethodTable& t) {
    using F = ChapterFlow<C>;
    // Delayed calls of the opening and the advance.
    t.Add("ShowChating", &F::ShowChating);
    // A level chosen by its type, as a level select does: its intro waits for OK.
    t.AddRaw("InitLevel", [](wm::Component* c, const wm::Arg& arg) {
        int type = 0;
        if (!wm::MethodTable::Convert(arg, type)) return false;
        static_cast<F*>(c)->InitLevel(type, false);
        return true;
    });
    t.Add("SetFpsPlayerPosition", &F::SetFpsPlayerPosition);
    t.Add("onCompleteNextNew", &F::onCompleteNextNew);
    // Steps, completion and the countdown.
    t.Add("ShowCompleteDialog", &F::ShowCompleteDialog);
    t.Add("OnInstructionComplete", &F::OnInstructionComplete);
    t.Add("PauseTimer", &F::PauseTimer);
    // The store and the challenges over the level.
    t.Add("OnStoreButtonClick", &F::OnStoreButtonClick);
    t.Add("OnStoreRewardButtonClick", &F::OnStoreRewardButtonClick);
    t.Add("OncurrencyPoped", &F::OncurrencyPoped);
    // Time-out, offers, pause and their dialogs' buttons.
    t.Add("OnGameOver", &F::OnGameOver);
    t.Add("OnGameOver2", &F::OnGameOver2);
    t.Add("OnMoreTimeClickYes", &F::OnMoreTimeClickYes);
    t.Add("OnMoreTimeClickNo", &F::OnMoreTimeClickNo);
    t.Add("OnRewardButtonOK", &F::OnRewardButtonOK);
    t.Add("GiveMoreTime", &F::GiveMoreTime);
    t.Add("OnAdLoadToFailed", &F::OnAdLoadToFailed);
    t.Add("ShowRetryAdDialog", &F::ShowRetryAdDialog);
    t.Add("OnRetryDialogYes", &F::OnRetryDialogYes);
    t.Add("OnRetryDialogNo", &F::OnRetryDialogNo);
    t.Add("OnRetryLoadingFailed", &F::OnRetryLoadingFailed);
    t.Add("HideLoadingDialog", &F::HideLoadingDialog);
    t.Add("ShowLoadingsDialog", &F::ShowLoadingsDialog);
    t.Add("HideLoadingsDialog", &F::HideLoadingsDialog);
    t.Add("OnButtonGameOverSkip", &F::OnButtonGameOverSkip);
    t.Add("OnButtonUnlockLevelNo", &F::OnButtonUnlockLevelNo);
    t.Add("OnButtonUnlockLevelYes", &F::OnButtonUnlockLevelYes);
    t.Add("OnHintClick", &F::OnHintClick);
    t.Add("OnCloseRateDialog", &F::OnCloseRateDialog);
    t.Add("OpenApp", &F::OpenApp);
    t.Add("OnRewarded", &F::OnRewarded);
    t.Add("OnRewardFailed", &F::OnRewardFailed);
    t.Add("ShowRewardDialog", &F::ShowRewardDialog);
    t.Add("HideRewardDialog", &F::HideRewardDialog);
    t.Add("OnNetworkDialogClosed", &F::OnNetworkDialogClosed);
    t.Add("onCompleteRetry", &F::onCompleteRetry);
    t.Add("onCompleteHome", &F::onCompleteHome);
    t.Add("OnButtonPause", &F::OnButtonPause);
    t.Add("OnButtonResume", &F::OnButtonResume);
    t.Add("onButtonExit", &F::onButtonExit);
    t.Add("PauseListner", &F::PauseListner);
    t.Add("PlayAllSoundss", &F::PlayAllSoundss);
    t.Add("ResetBgSound", &F::ResetBgSound);
}

template <class C>
std::function<void()> ChapterFlow<C>::Once(std::function<void()> call) {
    auto pending = std::make_shared<std::function<void()>>(std::move(call));
    return [pending] {
        if (auto run = std::exchange(*pending, nullptr)) run();
    };
}

// ---- story opening --------------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::ShowChating() {
    using namespace chapter_flow;
    auto* manager = StoreManager::Instance();
    if (manager) SetShown(manager->screan_fade2, false);
    if (auto* sounds = C::SoundSingleton::Instance()) sounds->PlayBGSound();
    if (!manager) return;
    manager->PrepareCUtScene();
    manager->HideLoadingPanel();
    SetShown(manager->screan_fade2, false);
    if (VC::CURRENT_STORY_LEVEL <= 0 || VC::CURRENT_LEVEL_ID_OF_LP != 0) return StartChating();
    wm::Ref<C> self(&this->Self());
    manager->ShowBadgeDetails([self] {
        if (self) self->StartChating();
    });
}

template <class C>
void ChapterFlow<C>::StartChating() {
    using namespace chapter_flow;
    C& c = this->Self();
    SetShown(c.footSteps, false);
    auto* manager = StoreManager::Instance();
    const int plan = VC::CURRENT_STORY_LEVEL;
    if (!manager || !InRange(manager->level_plans, plan)) return;
    const auto& ids = manager->level_plans[static_cast<size_t>(plan)].level_ids;
    if (VC::CURRENT_LEVEL_ID_OF_LP >= static_cast<int>(ids.size())) return PlayNextLevel();
    const int type = GetCurrentLevel();
    if (type < 0) return c.OnStoryLevelMissing();
    c.currentLevel = type;
    wm::Ref<C> self(&c);
    auto startLevel = Once([self] {
        if (self) self->InitLevel(self->currentLevel, true);
    });
    if (VC::CURRENT_LEVEL_ID_OF_LP != 0) return manager->ShowFading(startLevel);
    auto* sounds = C::SoundSingleton::Instance();
    manager->ShowChatDialog3d(
        plan,
        [self] {
            if (auto* manager = StoreManager::Instance()) manager->ShowFading(nullptr);
            if (self) self->ShowGameFinishParticles(true, true, false);
        },
        [self] {
            auto* manager = StoreManager::Instance();
            if (!manager || !self) return;
            manager->ShowFading(Once([self] {
                if (!self) return;
                self->HideGameFinishParticles(true, true, false);
                if (auto* ads = AdManager_Intersititial::Instance(); ads && ads->houseAdServerData)
                    ads->houseAdServerData->DisableAd(false);
                self->InitLevel(self->currentLevel, true);
                self->OnChatEnd();
            }));
        },
        [self](const std::string& eventName) {
            if (self) self->OnChatMessageEvent(eventName);
        },
        sounds ? Background(sounds) : nullptr);
}

template <class C>
void ChapterFlow<C>::OnChatMessageEvent(const std::string& eventName) {
    // Only names in the method table run; any other is logged once and ignored.
    this->Invoke(eventName, 0.1f);
}

// ---- level set-up -------------------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::InitLevel(int level_no, bool val) {
    using namespace chapter_flow;
    C& c = this->Self();
    wm::AudioListener::SetPause(false);
    if (VC::current_level_id >= c.maxLevelNo) {
        UnlockNextChapter();
        c.ShowGameFinishParticles(false, false, false);
        return;
    }
    auto* levels = Levels();
    if (!levels || !InRange(levels->levels_data, level_no)) {
        wm::Log::Error(std::string(C::kChapterName) + ": no level of type " + std::to_string(level_no) +
                       " in the level holder");
        return;
    }
    c.OnLevelSetUpStart();
    wm::Resources::UnloadUnusedAssets();
    c.HideLevelObjects(c.previousLevel);
    c.currentLevel = c.previousLevel = level_no;
    LevelManager::current_level_instruction = 0;
    c.current_level_obj = &levels->levels_data[static_cast<size_t>(level_no)];
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, c.isRetrying ? VC::RETRY : VC::START);
    c.isRetrying = false;
    c.ResetAllObjects();
    c.OnObjectsReset(level_no);
    c.isPaused = false;
    C::ShowInstruction(0);
    c.HideAllDialogs();
    if (!val) c.ShowIntro(level_no);
    c.SetupLevel(level_no);
    c.setPosition();
    if (!val || VC::IS_FIRST_LEVEL) {
        // Waits for the intro's OK, or behind the level-complete screen for its Next.
        if (!VC::IS_FIRST_LEVEL)
            if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowGamePlayBanner();
        return;
    }
    c.OnMsgPositiveBtnClick();
}

// ---- instruction steps ------------------------------------------------------------------------------

template <class C>
LevelManager* ChapterFlow<C>::Levels() const {
    const C& c = this->Self();
    return c.levelManager ? c.levelManager->template GetComponent<LevelManager>() : nullptr;
}

template <class C>
void ChapterFlow<C>::ResetCurrentLevel(int id) {
    using namespace chapter_flow;
    C& c = this->Self();
    auto* levels = Levels();
    if (!levels || !InRange(levels->levels_data, id)) return;
    if (InRange(levels->LevelMainObjectList, id)) SetShown(levels->LevelMainObjectList[static_cast<size_t>(id)], true);
    c.current_level_obj = &levels->levels_data[static_cast<size_t>(id)];
    c.current_level_obj->_has_completed = false;
    for (auto& step : c.current_level_obj->_instructions) {
        SetShown(step.instruction_object, true);
        SetCollider(step.instruction_object.get(), false);
        step.is_completed = false;
    }
    LevelManager::current_level_instruction = 0;
    SetNextInstruction();
}

template <class C>
void ChapterFlow<C>::SetNextInstruction() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (!c.current_level_obj) return;
    auto& steps = c.current_level_obj->_instructions;
    const int index = LevelManager::current_level_instruction;
    if (index >= static_cast<int>(steps.size())) return c.ShowCompleteDialog();
    if (index < 0) return;
    Instruction& step = steps[static_cast<size_t>(index)];
    c.SetMapPoint(step.map_point_id);
    c.activatePath(step.foot_step_id);
    if (index > 0) SetCollider(steps[static_cast<size_t>(index) - 1].instruction_object.get(), false);
    SetCollider(step.instruction_object.get(), true);
    SetShown(step.instruction_object, true);
    C::ShowInstruction(step.instruction_id);
}

template <class C>
void ChapterFlow<C>::ShowInstruction(int id) {
    VariableConstants::SetMessage(id);
}

template <class C>
void ChapterFlow<C>::OnInstructionComplete() {
    C& c = this->Self();
    if (!c.current_level_obj || c.is_current_level_completed) return;
    auto& steps = c.current_level_obj->_instructions;
    const int count = static_cast<int>(steps.size());
    // A level without a list completes by its own chores, never by a stray step.
    if (count == 0) return;
    int& index = LevelManager::current_level_instruction;
    do {
        if (index >= 0 && index < count) steps[static_cast<size_t>(index)].is_completed = true;
        ++index;
        // Past the end the level is complete; it completes here and nowhere else.
        if (index >= count) return c.ShowCompleteDialog();
    } while (steps[static_cast<size_t>(index)].is_completed);
    SetNextInstruction();
}

// ---- completion -------------------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::ShowCompleteDialog() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (c.is_current_level_completed) return;  // a level completes once
    c.is_current_level_completed = true;
    if (c.hintButton && c.hintButton->activeSelf()) c.hintButton->SetActive(false);
    PauseTimer();
    if (auto* sounds = C::SoundSingleton::Instance(); sounds && Background(sounds)) Background(sounds)->Stop();
    c.isGameOvered = true;
    RaiseCompletedLevel();
    c.OnLevelDone();
    if (auto* manager = StoreManager::Instance()) manager->InitCompleteParticles();
    is_advance_pending_ = true;
    this->Invoke("OnLevelComplete", VC::IS_SHOW_SKIP_LEVEL ? 0.2f : 3.0f);
}

template <class C>
void ChapterFlow<C>::RaiseCompletedLevel() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (VC::current_level_id >= c.MaxCompletedLevel) {
        c.MaxCompletedLevel = VC::current_level_id + 1;
        wm::PlayerPrefs::SetInt(C::kCompletedLevelKey, c.MaxCompletedLevel);
    }
    // Tested after every completion: a skip may have raised the record already.
    if (c.MaxCompletedLevel >= c.maxLevelNo) UnlockNextChapter();
}

template <class C>
void ChapterFlow<C>::UnlockNextChapter() {
    using namespace chapter_flow;
    C& c = this->Self();
    const int chapter = VC::CURRENT_CHAPTER;
    const bool next = chapter < VC::CHAPTER_COUNT && chapter >= 0 && chapter < static_cast<int>(VC::CHAPTERS.size());
    if (next) wm::PlayerPrefs::SetInt(VC::CHAPTERS[static_cast<size_t>(chapter)], 1);
    if (!c.game_finsh_d_msg_text) return;
    c.game_finsh_d_msg_text->text =
        next ? "Congratulations! You have unlocked the next chapter of Wendmoor."
             : "Congratulations! You have achieved Silver Badge as a Mother. \nStay updated for more levels coming soon.";
}

template <class C>
void ChapterFlow<C>::PauseTimer() {
    chapter_flow::PauseTimerNow();
}

// ---- the next level behind the level-complete screen ----------------------------------------------

template <class C>
void ChapterFlow<C>::OnLCStart() {
    this->Self().ShowGameFinishParticles(true, false, false);
    this->Invoke("SetFpsPlayerPosition", C::kPrepareDelay);
}

template <class C>
void ChapterFlow<C>::SetFpsPlayerPosition() {
    if (!std::exchange(is_advance_pending_, false)) return;  // Next came first and advanced
    VariableConstants::IS_FIRST_LEVEL = true;
    OnCompletNxt();
}

template <class C>
void ChapterFlow<C>::StartNextLevel() {
    if (VariableConstants::IS_FIRST_LEVEL) {
        // The preparation is under way: finish it now rather than race it.
        if (this->IsInvoking("onCompleteNextNew")) {
            this->CancelInvoke("onCompleteNextNew");
            onCompleteNextNew();
        }
        if (VariableConstants::IS_FIRST_LEVEL) return this->Self().OnMsgPositiveBtnClick();  // prepared behind the screen
    }
    if (!std::exchange(is_advance_pending_, false)) return;  // this level has advanced already
    this->CancelInvoke("SetFpsPlayerPosition");
    OnCompletNxt();
}

template <class C>
void ChapterFlow<C>::OnCompletNxt() {
    if (!VariableConstants::IS_FIRST_LEVEL)
        if (auto* manager = StoreManager::Instance()) manager->PlayClickSound();
    this->Self().OnLeavingLevel();
    this->Invoke("onCompleteNextNew", C::kAdvanceDelay);
}

template <class C>
bool ChapterFlow<C>::PlaysHere(int entry) {
    return entry < 100 || entry / 100 == wm::SceneManager::GetActiveScene().buildIndex();
}

template <class C>
void ChapterFlow<C>::OnAdvanceOffline() {
    C& c = this->Self();
    c.is_network_2_dialog_enabled = true;
    SetShown(c.network_home_dialog, true);
}

template <class C>
void ChapterFlow<C>::onCompleteNextNew() {
    using namespace chapter_flow;
    C& c = this->Self();
    auto* manager = StoreManager::Instance();
    const auto* ids = PlanIds();
    if (!manager || !ids) return;
    const int position = ++VC::CURRENT_LEVEL_ID_OF_LP;
    wm::AudioListener::SetPause(false);
    if (position >= static_cast<int>(ids->size())) {
        if (!VC::IS_FIRST_LEVEL) return PlayNextLevel();
        // Past the plan's end: Next will pass it again and advance the plan.
        VC::IS_FIRST_LEVEL = false;
        is_advance_pending_ = true;
        return;
    }
    if (!VC::IsNetworkAvailable()) {
        if (VC::IS_FIRST_LEVEL) return UndoPreparedAdvance();
        // Nothing is saved yet: the advance is owed again, from the same position.
        --VC::CURRENT_LEVEL_ID_OF_LP;
        is_advance_pending_ = true;
        return c.OnAdvanceOffline();
    }
    SetShown(c.MsgCompleteDialog, false);
    SetShown(c.MsgCanvas, false);
    wm::PlayerPrefs::SetInt(VC::current_plan_key, VC::CURRENT_STORY_LEVEL);
    wm::PlayerPrefs::SetInt(VC::current_plan_level_key, position);
    c.previousLevel = c.currentLevel;
    c.currentLevel = GetCurrentLevel();
    const int entry = (*ids)[static_cast<size_t>(position)];
    if (C::PlaysHere(entry)) return InitLevelBase();
    if (!VC::IS_FIRST_LEVEL) return manager->SwitchScene(C::SceneOf(entry));
    UndoPreparedAdvance();  // the scene switch waits for Next; the saved keys hold the new position
    if (C::SavesStepBack(entry)) wm::PlayerPrefs::SetInt(VC::current_plan_level_key, VC::CURRENT_LEVEL_ID_OF_LP);
}

template <class C>
void ChapterFlow<C>::UndoPreparedAdvance() {
    --VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    VariableConstants::IS_FIRST_LEVEL = false;
    is_advance_pending_ = true;
}

template <class C>
void ChapterFlow<C>::InitLevelBase() {
    C& c = this->Self();
    auto* manager = StoreManager::Instance();
    if (!manager || VariableConstants::IS_FIRST_LEVEL) return c.InitLevel(c.currentLevel, true);
    wm::Ref<C> self(&c);
    manager->ShowFading(Once([self] {
        if (self) self->InitLevel(self->currentLevel, true);
    }));
}

template <class C>
void ChapterFlow<C>::PlayNextLevel() {
    using namespace chapter_flow;
    VC::CURRENT_LEVEL_ID_OF_LP = 0;
    ++VC::CURRENT_STORY_LEVEL;
    this->Self().OnPlanPassed();
    wm::PlayerPrefs::SetInt(VC::current_plan_key, VC::CURRENT_STORY_LEVEL);
    wm::PlayerPrefs::SetInt(VC::current_plan_level_key, VC::CURRENT_LEVEL_ID_OF_LP);
    if (auto* manager = StoreManager::Instance()) manager->SwitchBonusScene();
}

template <class C>
int ChapterFlow<C>::GetCurrentLevel() {
    using namespace chapter_flow;
    const auto* ids = PlanIds();
    auto* levels = Levels();
    if (!ids || !levels || !InRange(*ids, VC::CURRENT_LEVEL_ID_OF_LP)) return -1;
    VC::current_level_id = StoryLevelId((*ids)[static_cast<size_t>(VC::CURRENT_LEVEL_ID_OF_LP)]);
    if (!InRange(levels->levelSelectiveIds, VC::current_level_id)) {
        wm::Log::Error(std::string(C::kChapterName) + ": story level " + std::to_string(VC::current_level_id) +
                       " has no level type");
        return -1;
    }
    return levels->levelSelectiveIds[static_cast<size_t>(VC::current_level_id)].id;
}

template <class C>
int ChapterFlow<C>::GetNextLevelId() const {
    using namespace chapter_flow;
    const auto* ids = PlanIds();
    auto* levels = Levels();
    const int next = VC::CURRENT_LEVEL_ID_OF_LP + 1;
    if (!ids || !levels || !InRange(*ids, next) || (*ids)[static_cast<size_t>(next)] == -1) return -1;
    const int id = StoryLevelId((*ids)[static_cast<size_t>(next)]);
    return InRange(levels->levelSelectiveIds, id) ? levels->levelSelectiveIds[static_cast<size_t>(id)].id : -1;
}

// ---- time-out and game over ---------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::ChapterSounds(bool paused) {
    auto* sounds = C::SoundSingleton::Instance();
    if (!sounds) return;
    if (paused)
        sounds->PauseAllSounds();
    else
        sounds->PlayAllSounds();
}

template <class C>
void ChapterFlow<C>::OnGameOver() {
    using namespace chapter_flow;
    C& c = this->Self();
    auto& h = Held(c);
    const FlowDialogs d = Dialogs(c);
    ++h.gameOverCounter;
    SetShown(d.MsgCanvas, true);
    VC::IS_LEVEL_FAILED = true;
    if (auto* sounds = C::SoundSingleton::Instance()) sounds->StopClockSound();
    c.isPaused = true;
    ChapterSounds(true);
    if (h.is_current_level_completed) return;
    if (h.moreTimeCounter != 0) return OnGameOver2();
    c.HideAllDialogs();
    if constexpr (requires { c.OnTimeOut(); }) c.OnTimeOut();
    SetShown(d.timesUpDialog, true);
}

template <class C>
void ChapterFlow<C>::OnGameOver2() {
    using namespace chapter_flow;
    C& c = this->Self();
    auto& h = Held(c);
    const FlowDialogs d = Dialogs(c);
    h.isGameOvered = true;
    c.HideAllDialogs();
    if constexpr (requires { c.OnGameOverSounds(); })
        c.OnGameOverSounds();
    else
        c.PauseAllSounds();
    ++h.gameOverCounter;
    SetShown(d.gameOverPanel, true);
    SetShown(d.MsgCanvas, true);
    auto* sounds = C::SoundSingleton::Instance();
    if (sounds) sounds->PlayGameOversSound();
    if (h.btn_skip)
        if (auto* button = h.btn_skip->template GetComponent<wm::Button>()) button->SetInteractable(true);
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::FAILED);
    if (sounds) {
        if (auto* bg = Background(sounds)) bg->Stop();
        if (auto* complete = CompleteSource(sounds); complete && complete->isPlaying()) complete->Stop();
    }
    // Both the time-out and the panel count: every second failure brings an interstitial.
    if (h.gameOverCounter % InterstitialEvery<C>() == 0)
        if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
}

// ---- extra time -------------------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::ExtraTimeAd() {
    wm::Ref<C> self(&this->Self());
    ShowRewardedAd(
        [self] {
            if (self) self->ShowRewardDialog();
        },
        [self] {
            if (!self) return;
            chapter_flow::Held(*self).isGettingMoreTime = false;
            self->OnGameOver2();
        });
}

template <class C>
void ChapterFlow<C>::OnMoreTimeClickYes() {
    using namespace chapter_flow;
    C& c = this->Self();
    Click<typename C::SoundSingleton>();
    Held(c).isGettingMoreTime = true;
    SetShown(Dialogs(c).timesUpDialog, false);
    ExtraTimeAd();
    VC::SendFBEvent(VC::CURRENT_STORY_LEVEL, VC::CURRENT_LEVEL_ID_OF_LP, VC::EXTRA_TIME);
}

template <class C>
void ChapterFlow<C>::OnMoreTimeClickNo() {
    const chapter_flow::FlowDialogs d = chapter_flow::Dialogs(this->Self());
    chapter_flow::Click<typename C::SoundSingleton>();
    SetShown(d.timesUpDialog, false);
    SetShown(d.MsgCanvas, false);
    OnGameOver2();
}

template <class C>
void ChapterFlow<C>::OnRewardButtonOK() {
    C& c = this->Self();
    c.HideAllDialogs();
    SetShown(chapter_flow::Dialogs(c).MsgCanvas, c.KeepsMessageCanvas());
    if (std::exchange(chapter_flow::Held(c).isGettingMoreTime, false)) GiveMoreTime();
}

template <class C>
void ChapterFlow<C>::GiveMoreTime() {
    C& c = this->Self();
    const chapter_flow::FlowDialogs d = chapter_flow::Dialogs(c);
    SetShown(d.timesUpDialog, false);
    SetShown(d.MsgCanvas, c.KeepsMessageCanvas());
    if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(VariableConstants::TIMER_BONUS);
    c.isPaused = false;
    ChapterSounds(false);
    wm::AudioListener::SetPause(false);
    chapter_flow::Held(c).isGettingMoreTime = false;
    if constexpr (requires { c.OnMoreTimeGiven(); }) c.OnMoreTimeGiven();
}

// ---- the retry of a failed extra-time ad --------------------------------------------------------------

template <class C>
void ChapterFlow<C>::OnAdLoadToFailed() {
    C& c = this->Self();
    if (!c.isGettingMoreTime) {
        if (c.is_getting_hint) c.HideAllDialogs();
        SetShown(c.MsgCanvas, true);
        SetShown(c.networkDialog, true);
        return;
    }
    ShowRetryAdDialog();
    c.isGettingMoreTime = false;
}

template <class C>
void ChapterFlow<C>::ShowRetryAdDialog() {
    C& c = this->Self();
    SetShown(c.MsgCanvas, true);
    if (!c.isGettingMoreTime) c.HideAllDialogs();
    SetShown(c.retryDialog, true);
}

template <class C>
void ChapterFlow<C>::OnRetryDialogYes() {
    C& c = this->Self();
    chapter_flow::Click<typename C::SoundSingleton>();
    c.isGettingMoreTime = true;
    c.isTryingToLoadAd = true;
    SetShown(c.loadingDialog, true);
    this->Invoke("HideLoadingsDialog", 5);
    ExtraTimeAd();
}

template <class C>
void ChapterFlow<C>::OnRetryDialogNo() {
    wm::AudioListener::SetPause(false);
    chapter_flow::Click<typename C::SoundSingleton>();
    this->Self().HideAllDialogs();
    OnGameOver2();
}

template <class C>
void ChapterFlow<C>::OnRetryLoadingFailed() {
    if (!this->Self().isTryingToLoadAd) return;
    HideLoadingDialog();
    OnGameOver2();
}

template <class C>
void ChapterFlow<C>::HideLoadingDialog() {
    C& c = this->Self();
    const chapter_flow::FlowDialogs d = chapter_flow::Dialogs(c);
    chapter_flow::Held(c).isTryingToLoadAd = false;
    SetShown(d.MsgCanvas, false);
    SetShown(d.loadingDialog, false);
}

template <class C>
void ChapterFlow<C>::ShowLoadingsDialog() {
    SetShown(chapter_flow::Dialogs(this->Self()).loadingDialog, true);
}

template <class C>
void ChapterFlow<C>::HideLoadingsDialog() {
    SetShown(this->Self().loadingDialog, false);
}

// ---- skipping the level -----------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::OnButtonGameOverSkip() {
    C& c = this->Self();
    chapter_flow::Click<typename C::SoundSingleton>();
    if (!c.isGameOvered) {
        SetShown(c.unlock_level_dialog, true);
        return;
    }
    c.HideAllDialogs();
    SetShown(c.unlock_level_dialog, true);
    SetShown(c.gameOverPanel, true);
}

template <class C>
void ChapterFlow<C>::OnButtonUnlockLevelNo() {
    chapter_flow::Click<typename C::SoundSingleton>();
    SetShown(this->Self().unlock_level_dialog, false);
}

template <class C>
void ChapterFlow<C>::OnButtonUnlockLevelYes() {
    using namespace chapter_flow;
    C& c = this->Self();
    Click<typename C::SoundSingleton>();
    SetShown(c.unlock_level_dialog, false);
    VC::is_unlocking_next_level = true;
    wm::Ref<C> self(&c);
    ShowRewardedAd(
        [self] {
            if (!self || !std::exchange(VC::is_unlocking_next_level, false)) return;
            SetShown(self->gameOverPanel, false);
            if (VC::current_level_id + 1 > self->MaxCompletedLevel) {
                self->MaxCompletedLevel = VC::current_level_id + 1;
                wm::PlayerPrefs::SetInt(C::kCompletedLevelKey, self->MaxCompletedLevel);
            }
            VC::IS_SHOW_SKIP_LEVEL = true;
            self->ShowCompleteDialog();
        },
        [self] {
            if (!self || !std::exchange(VC::is_unlocking_next_level, false)) return;
            if (VC::IS_LEVEL_FAILED) return self->OnGameOver2();
            SetShown(self->MsgCanvas, self->isPaused);
            SetShown(self->PauseMenu, self->isPaused);
        });
}

// ---- the footstep hint ------------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::OnHintClick() {
    C& c = this->Self();
    c.isPaused = true;
    chapter_flow::Click<typename C::SoundSingleton>();
    chapter_flow::PauseTimerNow();
    ChapterSounds(true);
    SetShown(c.MsgCanvas, true);
    SetShown(c.rateDialog, true);
}

template <class C>
void ChapterFlow<C>::OnCloseRateDialog() {
    C& c = this->Self();
    chapter_flow::Click<typename C::SoundSingleton>();
    SetShown(c.MsgCanvas, false);
    SetShown(c.rateDialog, false);
    c.isPaused = false;
    ChapterSounds(false);
    chapter_flow::ResumeTimer();
}

template <class C>
void ChapterFlow<C>::OpenApp() {
    using namespace chapter_flow;
    C& c = this->Self();
    Click<typename C::SoundSingleton>();
    SetShown(c.rateDialog, false);
    SetShown(c.MsgCanvas, false);
    c.is_getting_hint = true;
    c.isGettingMoreTime = false;
    wm::Ref<C> self(&c);
    ShowRewardedAd(
        [self] {
            if (!self || !self->is_getting_hint) return;
            SetShown(self->hintButton, false);
            SetShown(self->footSteps, true);
            self->isPaused = false;
            self->is_getting_hint = false;
            ResumeTimer();
            ChapterSounds(false);
            wm::AudioListener::SetPause(false);
            SetShown(self->MsgCanvas, false);
        },
        [self] {
            if (!self) return;
            self->is_getting_hint = false;
            self->isPaused = false;
            ResumeTimer();
            ChapterSounds(false);
        });
}

// ---- the rewarded-ad wrapper --------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::ShowRewardedAd(std::function<void()> onRewardGiven, std::function<void()> OnFailedToGiveReward) {
    using namespace chapter_flow;
    C& c = this->Self();
    if (!VC::IsNetworkAvailable()) {
        const FlowDialogs d = Dialogs(c);
        SetShown(d.MsgCanvas, true);
        c.HideAllDialogs();
        SetShown(d.networkDialog, true);
        return;
    }
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) {
        if (OnFailedToGiveReward) OnFailedToGiveReward();
        return;
    }
    wm::Ref<C> self(&c);
    ads->ShowRewardedAd(
        [self] {
            ChapterSounds(true);
            if (self) self->HideLoadingDialog();
        },
        [onRewardGiven, OnFailedToGiveReward](bool rewarded) {
            const Call& then = rewarded ? onRewardGiven : OnFailedToGiveReward;
            if (then) then();
        },
        [OnFailedToGiveReward](AdFailedType) {
            if (OnFailedToGiveReward) OnFailedToGiveReward();
        });
}

template <class C>
void ChapterFlow<C>::OnRewarded() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (!std::exchange(VC::hasRewarded, false)) return;
    VC::isGivingRewardfromInterstitialAd = false;
    if (c.isGettingMoreTime) {
        SetShown(c.MsgCanvas, true);
        SetShown(c.rewardDialog, true);
    } else if (VC::is_unlocking_next_level) {
        VC::is_unlocking_next_level = false;
        SetShown(c.gameOverPanel, false);
        if (VC::current_level_id + 1 > c.MaxCompletedLevel) {
            c.MaxCompletedLevel = VC::current_level_id + 1;
            wm::PlayerPrefs::SetInt(C::kCompletedLevelKey, c.MaxCompletedLevel);
        }
        VC::IS_SHOW_SKIP_LEVEL = true;
        c.ShowCompleteDialog();
    } else if (c.is_getting_hint) {
        SetShown(c.hintButton, false);
        SetShown(c.footSteps, true);
        c.isPaused = false;
        c.is_getting_hint = false;
        ResumeTimer();
        ChapterSounds(false);
        wm::AudioListener::SetPause(false);
        SetShown(c.MsgCanvas, false);
    }
}

template <class C>
void ChapterFlow<C>::OnRewardFailed() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (c.isGettingMoreTime) {
        c.isGettingMoreTime = false;
        OnGameOver2();
    } else if (VC::is_unlocking_next_level) {
        VC::is_unlocking_next_level = false;
        if (VC::IS_LEVEL_FAILED) return OnGameOver2();
        SetShown(c.MsgCanvas, c.isPaused);
        SetShown(c.PauseMenu, c.isPaused);
    } else {
        c.isPaused = false;
        ResumeTimer();
        ChapterSounds(false);
        auto* coins = c.coins_manager ? c.coins_manager->template GetComponent<CoinsManager>() : nullptr;
        if (coins && coins->btn_2x_coins)
            if (auto* button = coins->btn_2x_coins->template GetComponent<wm::Button>()) button->SetInteractable(true);
    }
}

template <class C>
void ChapterFlow<C>::ShowNoAdPopup(std::function<void()> onclose) {
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) return;
    wm::Ref<C> self(&this->Self());
    ads->ShowNoAdPopup(nullptr, nullptr, [self, onclose] {
        auto* coins = self && self->coins_manager ? self->coins_manager->template GetComponent<CoinsManager>() : nullptr;
        if (coins && coins->btn_2x_coins)
            if (auto* button = coins->btn_2x_coins->template GetComponent<wm::Button>()) button->SetInteractable(true);
        if (onclose) onclose();
        VariableConstants::is_unlocking_next_level = false;
    });
}

template <class C>
void ChapterFlow<C>::ShowRewardDialog() {
    const chapter_flow::FlowDialogs d = chapter_flow::Dialogs(this->Self());
    SetShown(d.MsgCanvas, true);
    SetShown(d.rewardDialog, true);
}

template <class C>
void ChapterFlow<C>::HideRewardDialog() {
    const chapter_flow::FlowDialogs d = chapter_flow::Dialogs(this->Self());
    SetShown(d.MsgCanvas, false);
    SetShown(d.rewardDialog, false);
}

template <class C>
void ChapterFlow<C>::OnNetworkDialogClosed() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (c.is_network_2_dialog_enabled) {
        SetShown(c.network_home_dialog, false);
        c.is_network_2_dialog_enabled = false;
        return;
    }
    if (c.isGettingMoreTime || VC::is_unlocking_next_level) {
        c.isGettingMoreTime = false;
        VC::is_unlocking_next_level = false;
        return OnGameOver2();
    }
    SetShown(c.networkDialog, false);
    auto* manager = StoreManager::Instance();
    if (manager && Showing(manager->level_complete_panel)) SetShown(c.MsgCanvas, false);
    if (c.isGameOvered) return;
    SetShown(c.MsgCanvas, false);
    c.isPaused = false;
    ResumeTimer();
    ChapterSounds(false);
}

// ---- leaving the game-over panel ------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::onCompleteRetry() {
    using namespace chapter_flow;
    C& c = this->Self();
    Click<typename C::SoundSingleton>();
    if (!VC::IsNetworkAvailable()) {
        c.is_network_2_dialog_enabled = true;
        SetShown(c.network_home_dialog, true);
        return;
    }
    SetShown(c.MsgCompleteDialog, false);
    SetShown(c.gameOverPanel, false);
    CloseCrossPromotion();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    SetShown(c.MsgCanvas, false);
    if (auto* sounds = C::SoundSingleton::Instance()) sounds->StopAllSounds();
    c.previousLevel = c.currentLevel;
    if (auto* sounds = C::SoundSingleton::Instance()) sounds->PlayBGSound();
    c.isRetrying = true;
    c.OnRetrying();
    wm::Ref<C> self(&c);
    auto retry = [self] {
        if (self) self->InitLevel(self->currentLevel, true);
    };
    if (auto* manager = StoreManager::Instance())
        manager->ShowFading(retry);
    else
        retry();
}

template <class C>
void ChapterFlow<C>::onCompleteHome() {
    using namespace chapter_flow;
    C& c = this->Self();
    Click<typename C::SoundSingleton>();
    if (auto* sounds = C::SoundSingleton::Instance()) sounds->PlayBGSound();
    SetShown(c.MsgCompleteDialog, false);
    SetShown(c.MsgCanvas, true);
    SetShown(c.gameOverPanel, false);
    CloseCrossPromotion();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->isInterstitialAdLoaded();
    if (auto* sounds = C::SoundSingleton::Instance()) StopAtPlayer(sounds);
    c.currentLevel = 0;
    LoadHome();
}

// ---- pause and exit -------------------------------------------------------------------------------------

template <class C>
void ChapterFlow<C>::OnButtonPause() {
    using namespace chapter_flow;
    C& c = this->Self();
    if (Held(c).is_current_level_completed) return;
    Click<typename C::SoundSingleton>();
    c.isPaused = true;
    PauseTimerNow();
    auto* sounds = C::SoundSingleton::Instance();
    if (sounds && Background(sounds)) Background(sounds)->Stop();
    c.OnPausing();
    c.HideAllDialogs();
    ChapterSounds(true);
    if (c.showPauseDialog) {
        SetShown(Dialogs(c).MsgCanvas, true);
        SetShown(Dialogs(c).PauseMenu, true);
    }
    c.FreezeActors(true);
    c.PauseAllAnimations();
    this->Invoke("PauseListner", 0.3f);
    c.showPauseDialog = true;
}

template <class C>
void ChapterFlow<C>::OnButtonResume() {
    using namespace chapter_flow;
    C& c = this->Self();
    Click<typename C::SoundSingleton>();
    wm::Ref<C> self(&c);
    auto resume = [self] {
        if (!self) return;
        if (!self->CountdownWaits()) ResumeTimer();
        if (auto* sounds = C::SoundSingleton::Instance(); sounds && Background(sounds)) {
            Background(sounds)->volume = VC::current_bg_sound_volume;
            Background(sounds)->Play();
        }
        self->OnResuming();
        self->isPaused = false;
        wm::AudioListener::SetPause(false);
        self->PlayAllAnimations();
        ChapterSounds(false);
        SetShown(Dialogs(*self).PauseMenu, false);
        SetShown(Dialogs(*self).MsgCanvas, false);
        CloseCrossPromotion();
        self->FreezeActors(false);
        self->showPauseDialog = true;
    };
    if (c.showPauseDialog)
        RequestInterstitial(resume);
    else
        resume();
}

template <class C>
void ChapterFlow<C>::onButtonExit() {
    using namespace chapter_flow;
    C& c = this->Self();
    wm::AudioListener::SetPause(false);
    Click<typename C::SoundSingleton>();
    if (auto* ads = AdManager_Intersititial::Instance()) ads->ShowInterAd(nullptr);
    SetShown(c.PauseMenu, false);
    SetShown(c.MsgCanvas, true);
    if (c.currentLevel >= c.maxLevelNo) {
        CloseCrossPromotion();
        c.HideGameFinishParticles(false, false, false);
    }
    SetShown(c.gameOverPanel, false);
    if (auto* sounds = C::SoundSingleton::Instance()) {
        sounds->StopAllSounds();
        sounds->PlayBGSound();
    }
    c.isPaused = false;
    LoadHome();
}

template <class C>
void ChapterFlow<C>::PlayAllSoundss() {
    ChapterSounds(false);
}

template <class C>
void ChapterFlow<C>::ResetBgSound() {
    if (auto* sounds = C::SoundSingleton::Instance()) sounds->ResetSoundsAfterAd();
}

#include "chapters/common/ChapterFlow_store.ipp"
