#include <gtest/gtest.h>

#include "engine/invoke/DelayedCalls.h"
#include "support/Recorder.h"

namespace wm::test {
namespace {

using Scheduling = EngineFixture;
using ::testing::ElementsAre;

class Sequencer : public MonoBehaviour {
    WM_COMPONENT(Sequencer, MonoBehaviour)
public:
    std::vector<std::string> log;
    Coroutine Scaled(float s) {
        log.push_back("scaled-start");
        co_await WaitForSeconds{s};
        log.push_back("scaled-end");
    }
    Coroutine Real(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real-end");
    }
    Coroutine Steps() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("step" + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Coroutine Outer() {
        log.push_back("outer-start");
        co_await Steps();
        log.push_back("outer-end");
    }
    Coroutine UntilShared(std::shared_ptr<bool> done) {
        auto ready = WaitUntil{[done] { return *done; }};
        co_await ready;
        log.push_back("shared");
    }
    Coroutine UntilFlag() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("flag");
    }
    bool flag = false;
};
WM_REGISTER_COMPONENT(Sequencer)

Sequencer* MakeSequencer() { return GameObject::Create("seq")->AddComponent<Sequencer>(); }

TEST_F(Scheduling, CoroutineRunsAtOnceToItsFirstWaitThenResumesOnLaterFrames) {
    Sequencer* s = MakeSequencer();
    s->StartCoroutine(s->Outer());
    EXPECT_THAT(s->log, ElementsAre("outer-start", "step0"));
    Frames(1);
    EXPECT_THAT(s->log, ElementsAre("outer-start", "step0", "step1"));
    Frames(3);
    EXPECT_THAT(s->log, ElementsAre("outer-start", "step0", "step1", "step2", "outer-end"));
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

TEST_F(Scheduling, TimeScaleZeroFreezesScaledWaitsButNotRealTimeWaits) {
    Sequencer* s = MakeSequencer();
    s->StartCoroutine(s->Scaled(1.0f));
    s->StartCoroutine(s->Real(1.0f));
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_THAT(s->log, ElementsAre("scaled-start", "real-end"));
    Time::SetTimeScale(1);
    Frames(61);
    EXPECT_THAT(s->log, ElementsAre("scaled-start", "real-end", "scaled-end"));
}

TEST_F(Scheduling, CoroutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
    Sequencer* s = MakeSequencer();
    s->StartCoroutine(s->Steps());
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_THAT(s->log, ElementsAre("step0")) << "deactivation ends the coroutine for good";

    Sequencer* t = MakeSequencer();
    t->StartCoroutine(t->UntilFlag());
    DestroyImmediate(t->gameObject());
    Frames(2);
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

TEST_F(Scheduling, DisablingTheComponentDoesNotStopItsCoroutines) {
    Sequencer* s = MakeSequencer();
    s->StartCoroutine(s->UntilFlag());
    s->SetEnabled(false);
    s->flag = true;
    Frames(1);
    EXPECT_THAT(s->log, ElementsAre("flag"));
}

TEST_F(Scheduling, AConditionHoldingSharedStateIsReleasedOnce) {
    Sequencer* s = MakeSequencer();
    auto done = std::make_shared<bool>(false);
    s->StartCoroutine(s->UntilShared(done));
    Frames(2);
    *done = true;
    Frames(1);
    EXPECT_THAT(s->log, ElementsAre("shared"));
    EXPECT_EQ(done.use_count(), 1) << "nothing keeps the condition once the coroutine has ended";
}

TEST_F(Scheduling, InactiveObjectsCannotStartCoroutines) {
    Sequencer* s = MakeSequencer();
    s->gameObject()->SetActive(false);
    EXPECT_EQ(s->StartCoroutine(s->Steps()), 0u);
    EXPECT_TRUE(s->log.empty());
}

TEST_F(Scheduling, DelayedCallsSurviveDeactivationAndDieWithTheObject) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("Ping", 0.5f);
    r->gameObject()->SetActive(false);
    Frames(31);
    EXPECT_THAT(Only("Ping"), ElementsAre("r.Ping"));

    r->InvokeRepeating("Ping", 0.1f, 0.1f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Destroy(r->gameObject());
    Frames(30);
    EXPECT_THAT(Only("Ping"), ElementsAre("r.Ping"));
    EXPECT_EQ(DelayedCalls::Count(), 0u);
}

TEST_F(Scheduling, RepeatingCallsKeepTheirRateAndCancelByName) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->InvokeRepeating("Ping", 0.0f, 0.25f);
    Frames(60);  // one second: at 0, 0.25, 0.5, 0.75 and 1.0
    EXPECT_EQ(Only("Ping").size(), 5u);
    r->CancelInvoke("Ping");
    Frames(60);
    EXPECT_EQ(Only("Ping").size(), 5u);
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Scheduling, UnknownMethodNamesAreIgnored) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("NotAMethod", 0.0f);
    EXPECT_FALSE(r->IsInvoking());
    Frames(1);
}

TEST_F(Scheduling, DelayedCallsRunInScaledTime) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("Ping", 0.5f);
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_TRUE(Only("Ping").empty());
    Time::SetTimeScale(2);
    Frames(16);
    EXPECT_THAT(Only("Ping"), ElementsAre("r.Ping"));
}

}  // namespace
}  // namespace wm::test
