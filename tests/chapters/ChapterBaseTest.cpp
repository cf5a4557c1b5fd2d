#include <gtest/gtest.h>

#include <vector>

#include "chapters/common/ChapterBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

// A chapter with nothing of its own: what every chapter gets from the base.
class BareChapter : public ChapterBase<BareChapter> {
    WM_COMPONENT(BareChapter, ChapterBase<BareChapter>)
public:
    static constexpr Chapter kRunningChapter = Chapter::House;
    void Update() override { ProgressUpdate(); }
    void SetProgress() { progress += 0.25f; }
    float progress = 0;
    bool isPaused = false;
};
WM_REGISTER_COMPONENT(BareChapter)

namespace {

class ChapterBaseFixture : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        chapter = wm::GameObject::Create("Chapter")->AddComponent<BareChapter>();
        Frames(1);
    }
    BareChapter* chapter = nullptr;
};

TEST_F(ChapterBaseFixture, TheUseRayReachesTheChapterUntilItIsDestroyed) {
    auto* hit = wm::GameObject::Create("Cup")->AddComponent<wm::BoxCollider>();
    FPSPlayer::OnHitUsableItem.Raise(hit);
    EXPECT_EQ(chapter->itemHits, 1);
    EXPECT_EQ(chapter->lastItemHit.get(), hit);
    wm::DestroyImmediate(chapter->gameObject());
    // The destroyed chapter has left the event: a hit now reaches nothing freed.
    FPSPlayer::OnHitUsableItem.Raise(hit);
}

// The fill steps once a frame while not paused; at 1 the loop completes once, and a wash the
// completion starts runs on its own callbacks.
TEST_F(ChapterBaseFixture, TheWashLoopReportsEachStepAndCompletesOnce) {
    std::vector<float> updates;
    int completions = 0, secondCompletions = 0;
    chapter->ShowWasingProgress([&](float p) { updates.push_back(p); },
                                [&](float) {
                                    ++completions;
                                    chapter->progress = 0;
                                    chapter->ShowWasingProgress(nullptr, [&](float) { ++secondCompletions; });
                                });
    Frames(1);
    chapter->isPaused = true;
    Frames(3);
    EXPECT_EQ(updates, (std::vector<float>{0.25f})) << "a pause holds the fill";
    chapter->isPaused = false;
    Frames(4);
    EXPECT_EQ(updates, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completions, 1);
    Frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(secondCompletions, 1) << "the wash started by the completion ran to its own end";
    EXPECT_EQ(updates.size(), 4u) << "the first wash's update is not called for the second";
}

}  // namespace
