#pragma once
// A clean world and fresh preferences for the house controller, with the game's own resources
// (the chat's template, the house texts) wherever the tests run, analytics ready, and the
// control tutorial and the intro cut-scene behind the player.

#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/PrefsFixture.h"

namespace wm::test {

class HouseOpeningFixture : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        AnalyticsLog::Reset();
        VariableConstants::Analytics_Ready = true;
        PlayerPrefs::SetInt(VariableConstants::CONTROL_TUTORIAL, 1);
        PlayerPrefs::SetInt(VariableConstants::CUTSCENE_WATCHED, 1);
    }

    // A clean world and fresh preferences for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }
};

}  // namespace wm::test
