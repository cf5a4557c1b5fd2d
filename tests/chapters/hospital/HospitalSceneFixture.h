#pragma once
// The generated hospital loaded on a fresh data folder under a game manager whose plan 7 is
// the hospital's ten levels, with the story standing at a chosen position: the level there
// starts behind the fade as the story brings it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/hospital/MsgArrayHospital.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/CountDownTimer.h"
#include "core/DialogUtils.h"
#include "core/LevelManager.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "frontend/TaskListManager.h"
#include "support/PrefsFixture.h"

namespace wm::test {

class HospitalSceneFixture : public PrefsFixture {
protected:
    using VC = VariableConstants;
    static constexpr int kPlan = 7;

    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        BuildList::Load(WENDMOOR_SOURCE_DIR);
        AnalyticsLog::Reset();
        VC::Analytics_Ready = true;
    }

    // The hospital at plan 7, position `position`, whose plan holds `ids`; without a game
    // manager when `withManager` is false. Runs until the story's level has started.
    void Open(int position, std::vector<int> ids = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, bool withManager = true) {
        PlayerPrefs::SetInt(VC::current_plan_key, kPlan);
        PlayerPrefs::SetInt(VC::current_plan_level_key, position);
        if (withManager) {
            GameObject* g = GameObject::Create("GameManager");
            manager = g->AddComponent<StoreManager>();
            manager->level_plans.assign(kPlan + 2, LevelN{1, {0}});
            manager->level_plans[kPlan] = LevelN{3, std::move(ids)};
            manager->screan_fade = GameObject::Create("Fade");  // no picture: the fade passes at once
            DontDestroyOnLoad(g);
            DontDestroyOnLoad(manager->screan_fade.get());
        }
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(3), LoadSceneMode::Single));
        VC::CURRENT_SCENE_INDEX = 3;  // as the relay leaves it
        Seconds(1.5f);
        ASSERT_NE(hospital(), nullptr);
    }

    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static ReferenceManager_Hospital* hospital() { return ReferenceManager_Hospital::Instance(); }
    static DialogUtils* hub() { return DialogUtils::Instance(); }
    static std::string Instruction() { return hospital()->currentTaskMsg ? hospital()->currentTaskMsg->text : ""; }
    static const std::vector<std::string>& Steps(int level) {
        return MsgArrayHospital::Instance()->taskMsgList[static_cast<size_t>(level)];
    }
    static const std::vector<std::string>& Checklist(int level) {
        return MsgArrayHospital::Instance()->taskMsgList2[static_cast<size_t>(level)];
    }
    static bool Shows(const Ref<GameObject>& o) { return o && o->activeSelf(); }
    // Every step of the running level reported done.
    static void ReportEverySteps() {
        for (int guard = 0; guard < 20 && !hospital()->is_current_level_completed; ++guard)
            hospital()->OnInstructionComplete();
    }
    static int Ticked() {
        int n = 0;
        auto* tasks = TaskListManager::Instance();
        if (!tasks) return 0;
        for (int i = 0; i < static_cast<int>(tasks->tasksList.size()); ++i)
            if (tasks->IsTicked(i)) ++n;
        return n;
    }
    static int Sent(const std::string& name) {
        int n = 0;
        for (const auto& e : AnalyticsLog::Since(0))
            if (e.value("sdk", "") == "analytics" && e.value("name", "") == name) ++n;
        return n;
    }

    StoreManager* manager = nullptr;
};

}  // namespace wm::test
