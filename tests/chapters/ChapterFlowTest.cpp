#include <gtest/gtest.h>

#include "chapters/common/ChapterFlow.ipp"
#include "core/LevelManager.h"
#include "core/SoundsManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "support/PrefsFixture.h"

// A chapter that is not the house, with only what the level machine asks of a chapter and
// its own completion key: it counts what the machine hands back to it.
class Clinic : public ChapterFlow<Clinic> {
    WM_COMPONENT(Clinic, ChapterFlow<Clinic>)
    friend class ChapterFlow<Clinic>;

public:
    static constexpr Chapter kRunningChapter = Chapter::Hospital;
    using SoundSingleton = SoundsManager;
    static constexpr int kChapterNumber = 3;
    static constexpr const char* kChapterName = "clinic";
    static constexpr const char* kCompletedLevelKey = "complete_level_clinic";
    static constexpr float kPrepareDelay = 1.3f;
    static constexpr float kAdvanceDelay = 0.2f;

    static void BindMethods(wm::MethodTable& t) { t.Add("OnLevelComplete", &Clinic::OnLevelComplete); }

    // The chapter's own part.
    void ResetAllObjects() { is_current_level_completed = false; }
    void SetupLevel(int type) {
        ++setUps;
        ResetCurrentLevel(type);
    }
    void ShowIntro(int) {}
    void setPosition() {}
    void HideLevelObjects(int) {}
    void OnMsgPositiveBtnClick() { ++starts; }
    void OnLevelComplete() { ++handOvers; }
    void ShowGameFinishParticles(bool, bool, bool) {}
    void HideGameFinishParticles(bool, bool, bool) {}
    void SetMapPoint(int) {}
    void activatePath(int) {}
    void HideAllDialogs() {}
    void PauseAllSounds() {}
    void PauseAllAnimations() {}
    void PlayAllAnimations() {}
    // The level machine's public start of the next level, as a level-complete screen's Next.
    void Next() { StartNextLevel(); }

    int setUps = 0, starts = 0, handOvers = 0, levelsDone = 0;

    // The scene objects and flags the machine reads by name.
    int currentLevel = 0, previousLevel = -1, maxLevelNo = 10, MaxCompletedLevel = 0;
    int gameOverCounter = 0, moreTimeCounter = 0;
    Level* current_level_obj = nullptr;
    wm::Ref<wm::GameObject> levelManager, footSteps, hintButton, network_home_dialog, MsgCompleteDialog, MsgCanvas,
        timesUpDialog, gameOverPanel, btn_skip, rewardDialog, networkDialog, retryDialog, loadingDialog,
        unlock_level_dialog, PauseMenu, rateDialog, coins_manager;
    wm::Ref<wm::Text> game_finsh_d_msg_text;
    bool is_current_level_completed = false, isGameOvered = false, isPaused = false, isGettingMoreTime = false,
         is_getting_hint = false, isTryingToLoadAd = false, isRetrying = false, showPauseDialog = true,
         is_network_2_dialog_enabled = false;

private:
    void OnLevelDone() { ++levelsDone; }
};
WM_REGISTER_COMPONENT(Clinic)
template class ChapterFlow<Clinic>;

namespace {

using VC = VariableConstants;

// A game manager with one plan of two levels of this scene, and the clinic with one level
// type of three steps.
class ClinicFlow : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        auto* store = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        store->level_plans = {{1, {0, 1}}};
        store->screan_fade = wm::GameObject::Create("Fade");  // no picture: the fade passes at once
        wm::GameObject* holder = wm::GameObject::Create("Levels");
        auto* levels = holder->AddComponent<LevelManager>();
        Level level;
        level._instructions.resize(3);
        levels->levels_data = {level};
        levels->levelSelectiveIds = {{0, "ward"}, {0, "ward"}};
        clinic = wm::GameObject::Create("Clinic")->AddComponent<Clinic>();
        clinic->levelManager = holder;
        Frames(1);
        VC::current_level_id = 0;
        clinic->InitLevel(0, true);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }
    Clinic* clinic = nullptr;
};

TEST_F(ClinicFlow, StepsDoneOutOfTurnAreSkippedAndTheLevelCompletesOnceUnderItsOwnKey) {
    clinic->current_level_obj->_instructions[1].is_completed = true;
    clinic->OnInstructionComplete();
    EXPECT_EQ(LevelManager::current_level_instruction, 2) << "the step already done is skipped";
    EXPECT_FALSE(clinic->is_current_level_completed);
    clinic->OnInstructionComplete();
    EXPECT_TRUE(clinic->is_current_level_completed);
    clinic->OnInstructionComplete();
    clinic->ShowCompleteDialog();
    Seconds(3);
    EXPECT_EQ(clinic->levelsDone, 1);
    EXPECT_EQ(clinic->handOvers, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt("complete_level_clinic", -1), 1);
    EXPECT_FALSE(wm::PlayerPrefs::HasKey(VC::COMPLETED_LEVEL)) << "the house's record is the house's";
}

// Next pressed at once and pressed again, with the preparation behind the screen still
// due: the story moves on by one level, set up once, with the chapter's own delays.
TEST_F(ClinicFlow, TheNextLevelStartsOnceWhicheverComesFirst) {
    clinic->ShowCompleteDialog();
    Seconds(3);
    clinic->OnLCStart();
    clinic->Next();
    clinic->Next();
    Frames(static_cast<int>(Clinic::kAdvanceDelay * 60) - 2);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 0) << "the advance waits for the chapter's delay";
    Seconds(Clinic::kPrepareDelay + 1);
    EXPECT_EQ(VC::CURRENT_LEVEL_ID_OF_LP, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::current_plan_level_key, -1), 1);
    EXPECT_EQ(clinic->setUps, 2) << "the first level and the next, each once";
    EXPECT_EQ(clinic->starts, 2) << "a level of the story starts as soon as it is set up";
    EXPECT_FALSE(VC::IS_FIRST_LEVEL);
}

}  // namespace
