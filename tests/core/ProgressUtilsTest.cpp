/*
 * Runs one progress component through filling and draining bars and checks its texts, flags,
 * callbacks and reported states. The fixture wires the panel, drain object and texts by hand, then
 * collects every status from the static response event in arrival order. A test calls
 * StartProgress first and then steps frames, either directly or through RunToEnd, which stops on
 * the completion flag. Completion comes one frame after the bar is full, so the last text but one
 * is the full or empty bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ProgressUtils.h"
#include "support/EngineFixture.h"

namespace {

using Status = ProgressUtils::Progress_Status;

class ProgressHub : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hub = wm::GameObject::Create("hub")->AddComponent<ProgressUtils>();
        hub->ProgressPanel = wm::GameObject::Create("panel");
        hub->poopProgress = wm::GameObject::Create("drain");
        hub->progressText = wm::GameObject::Create("text")->AddComponent<wm::Text>();
        hub->poopText = wm::GameObject::Create("drainText")->AddComponent<wm::Text>();
        ProgressUtils::OnProgressResponse.Subscribe([this](Status s) { reports.push_back(s); });
        // One frame lets the new components start before a test asks for progress.
        Frames(1);
    }
    // Frames until completion, recording each text the bar showed.
    std::vector<std::string> RunToEnd(const wm::Ref<wm::Text>& text, float dt = 1.0f / 60) {
        std::vector<std::string> shown;
        // The cap ends a run that would not complete by itself. The flag must be false on entry,
        // otherwise the loop body is skipped and the list comes back empty.
        for (int i = 0; i < 2000 && !hub->is_progress_completed; ++i) {
            Frames(1, dt);
            shown.push_back(text->text);
        }
        return shown;
    }
    ProgressUtils* hub = nullptr;
    std::vector<Status> reports;
};

TEST_F(ProgressHub, PercentRoundsTiesToEven) {
    struct Case {
        float value;
        int percent;
    };
    // The ties are 2.5, 3.5 and 12.5 percent, which go to the even neighbours 2, 4 and 12. The
    // value 1.004 is just above full and still rounds to 100.
    const Case cases[] = {{0.025f, 2}, {0.035f, 4}, {0.5f, 50}, {0.994f, 99}, {1.004f, 100}, {0, 0}, {0.125f, 12}};
    for (const auto& c : cases) EXPECT_EQ(ProgressUtils::Percent(c.value), c.percent) << c.value;
}

TEST_F(ProgressHub, FillingBarReportsStartUpdatesThenCompleteOneFrameAfterFull) {
    int started = 0, updates = 0, completed = 0;
    hub->StartProgress(0, 0.3f, [&] { ++started; }, [&](float) { ++updates; }, [&] { ++completed; });
    // No frame has run since the call, so the start is reported from within StartProgress itself.
    ASSERT_EQ(reports, std::vector<Status>{Status::PROGRESS_START});
    EXPECT_EQ(hub->progressText->text, "0%");
    const auto shown = RunToEnd(hub->progressText);
    ASSERT_GE(shown.size(), 2u);
    // std::stoi stops at the percent sign, so the texts compare as numbers. As strings, "100%"
    // would sort before "99%".
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << i;
    EXPECT_EQ(shown[shown.size() - 2], "100%");  // the last update already draws the full bar
    EXPECT_GE(hub->progress, 1.0f);
    EXPECT_EQ(reports.back(), Status::PROGRESS_COMPLETE);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), Status::PROGRESS_COMPLETE), 1);
    // One start, one report for each update callback and one completion account for the whole
    // list.
    EXPECT_EQ(static_cast<int>(reports.size()), 1 + updates + 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(hub->ProgressPanel->activeSelf());
}

TEST_F(ProgressHub, DrainingBarRunsDownToZeroNeverBelow) {
    // A first argument of 1 selects the draining bar, shown in poopText, where 0 selected the
    // filling one. All three callbacks may be null.
    hub->StartProgress(1, 0.3f, nullptr, nullptr, nullptr);
    EXPECT_EQ(hub->progressText->text, "100%");
    const auto shown = RunToEnd(hub->poopText);
    EXPECT_EQ(shown.front(), "99%");
    for (const auto& s : shown) EXPECT_NE(s.front(), '-') << s;
    EXPECT_EQ(shown[shown.size() - 2], "0%");
    // The untyped start keeps the draining kind.
    hub->StartProgress(0.3f);
    Frames(1);
    EXPECT_EQ(hub->c_type, 1);
    // Showing 99% after a single frame proves that the second run began again from full instead of
    // continuing from the empty bar.
    EXPECT_EQ(hub->poopText->text, "99%");
}

TEST_F(ProgressHub, AStepNeverAddsMoreThanOneAndResetIsSilent) {
    hub->StartProgress(5);
    Frames(1, 0.25f);  // 5 x 0.25 = 1.25, clamped to a step of 1
    EXPECT_FLOAT_EQ(hub->progress, 1);
    hub->ResetProgress();
    reports.clear();
    Frames(5);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(hub->is_starting_progress);
    // A reset leaves the completed flag set although no run finished, so this flag alone doesn't
    // tell a finished run from an idle one.
    EXPECT_TRUE(hub->is_progress_completed);
}

TEST_F(ProgressHub, RateZeroNeverCompletesAndANegativeRateAddsNothing) {
    for (float rate : {0.0f, -1.0f}) {
        // The second rate reuses the same component without a reset, so it also relies on
        // StartProgress beginning from zero progress.
        hub->StartProgress(rate);
        Frames(30);
        EXPECT_FLOAT_EQ(hub->progress, 0) << rate;
        EXPECT_FALSE(hub->is_progress_completed);
    }
}

}  // namespace
