/*
 * Drives coroutines and named delayed calls through simulated frames and checks what ran, in which
 * order and how much is still pending. Frames(n) steps a sixtieth of a second at a time unless
 * given another length, so waits turn into frame counts, often with one to spare for rounding.
 * Coroutines belong to an active object and end when it is deactivated, while delayed calls live
 * on until the object is destroyed. Both follow the time scale, except for real-time waits.
 */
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
    // Also waits after the last step, so it ends one frame after "step2" is logged.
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
    // The pointer is held by the parameter, by the lambda's copy and by the awaiter stored in a
    // local. Those must each be let go once, which the test reads from use_count.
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
    // Starting runs straight through the nested call: Outer logs, enters Steps, and stops at the
    // first NextFrame in there.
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
    // Two seconds of real time: enough for the one-second real wait, while the scaled wait makes
    // no progress at all.
    Frames(120);
    EXPECT_THAT(s->log, ElementsAre("scaled-start", "real-end"));
    Time::SetTimeScale(1);
    // One second is 60 frames; the extra one covers rounding in the summed steps.
    Frames(61);
    EXPECT_THAT(s->log, ElementsAre("scaled-start", "real-end", "scaled-end"));
}

TEST_F(Scheduling, CoroutinesStopWhenTheObjectIsDeactivatedOrDestroyed) {
    Sequencer* s = MakeSequencer();
    s->StartCoroutine(s->Steps());
    s->gameObject()->SetActive(false);
    // Reactivating must not revive the coroutine, so "step0" stays the only entry.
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
    // Only the object's active state ends coroutines; a disabled component keeps its own, which
    // still see the flag change.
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
    // The condition is polled each frame, so one frame after the change is enough.
    Frames(1);
    EXPECT_THAT(s->log, ElementsAre("shared"));
    EXPECT_EQ(done.use_count(), 1) << "nothing keeps the condition once the coroutine has ended";
}

TEST_F(Scheduling, InactiveObjectsCannotStartCoroutines) {
    Sequencer* s = MakeSequencer();
    s->gameObject()->SetActive(false);
    // Zero is the id of a coroutine that was not started. Its body doesn't run even up to the
    // first wait, so nothing is logged.
    EXPECT_EQ(s->StartCoroutine(s->Steps()), 0u);
    EXPECT_TRUE(s->log.empty());
}

TEST_F(Scheduling, DelayedCallsSurviveDeactivationAndDieWithTheObject) {
    Recorder* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->Invoke("Ping", 0.5f);
    r->gameObject()->SetActive(false);
    // 0.5 seconds is 30 frames, plus one for rounding.
    Frames(31);
    EXPECT_THAT(Only("Ping"), ElementsAre("r.Ping"));

    // The object is still inactive here, and the repeating call is accepted all the same.
    r->InvokeRepeating("Ping", 0.1f, 0.1f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Destroy(r->gameObject());
    // Half a second would have brought several more pings at 0.1 seconds apart, had the calls
    // outlived the object.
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
    // At double speed the 0.5 seconds pass in 0.25 real ones, which is 15 frames, plus one for
    // rounding.
    Frames(16);
    EXPECT_THAT(Only("Ping"), ElementsAre("r.Ping"));
}

TEST_F(Scheduling, DueCallsRunEarliestFirstTiesInSchedulingOrderAndNewCallsWaitForTheNextRun) {
    std::vector<std::string> order;
    // The text is captured by value because the returned callback runs after note has returned;
    // the list is shared by reference.
    auto note = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    DelayedCalls::Schedule(1, "late", 0.2f, -1, note("late"));
    DelayedCalls::Schedule(2, "tie-a", 0.1f, -1, [&] {
        order.push_back("tie-a");
        // Due at once, yet held for the next run. Otherwise a callback that schedules itself with
        // no delay would keep a run from ending.
        DelayedCalls::Schedule(3, "spawned", 0.0f, -1, note("spawned"));
    });
    DelayedCalls::Schedule(4, "tie-b", 0.1f, -1, note("tie-b"));
    DelayedCalls::Schedule(5, "repeat", 0.0f, 0.01f, note("repeat"));
    // One long step makes all four due together. The repeating call still runs once, although 0.3
    // seconds holds some thirty of its intervals.
    Frames(1, 0.3f);
    EXPECT_THAT(order, ElementsAre("repeat", "tie-a", "tie-b", "late"));
    // The next repeat counts from its due time, not from when it ran: it falls at 0.01 and so
    // comes before "spawned", due at 0.3. Counted from the run it would fall at 0.31 and miss this
    // step, which ends at 0.301.
    Frames(1, 0.001f);
    EXPECT_THAT(order, ElementsAre("repeat", "tie-a", "tie-b", "late", "repeat", "spawned"));
}

TEST_F(Scheduling, ThousandsOfCancelledFarCallsLeaveTheLiveOnesOnTimeAndCounted) {
    int ran = 0;
    for (uint64_t owner = 1; owner <= 5000; ++owner)
        DelayedCalls::Schedule(owner, "far", 1e6f, -1, [] {});
    DelayedCalls::Schedule(9999, "soon", 0.05f, -1, [&] { ++ran; });
    for (uint64_t owner = 1; owner <= 5000; ++owner) DelayedCalls::Cancel(owner, "far");
    // Cancelled calls must leave the count at once, though their due time is far off.
    EXPECT_EQ(DelayedCalls::Count(), 1u);
    EXPECT_FALSE(DelayedCalls::IsPending(17));
    EXPECT_TRUE(DelayedCalls::IsPending(9999, "soon"));
    Frames(6);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(DelayedCalls::Count(), 0u);
}

class Waiter : public MonoBehaviour {
    WM_COMPONENT(Waiter, MonoBehaviour)
public:
    // Shared by all waiters so that order across objects can be checked. It outlives a test, so
    // each test using it clears it first.
    static inline std::vector<std::string> log;
    Coroutine Timed(std::string name, float s) {
        co_await WaitForSeconds{s};
        log.push_back(name);
    }
    Coroutine Framed(std::string name) {
        co_await NextFrame{};
        log.push_back(name);
    }
    Coroutine Parent() {
        co_await Framed("child");
        log.push_back("parent");
    }
};
WM_REGISTER_COMPONENT(Waiter)

TEST_F(Scheduling, WaitsOfEveryKindDueTogetherResumeInStartOrderAndAParentTheFrameItsChildEnds) {
    Waiter::log.clear();
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    // Both timed waits (0.01 and 0 seconds) are shorter than a frame of about 0.0167, so they fall
    // due together with the frame waits. They then resume in start order, not by due time, unlike
    // delayed calls: "timed-last" has the shortest wait and still comes after "framed".
    w->StartCoroutine(w->Timed("timed-first", 0.01f));
    w->StartCoroutine(w->Parent());
    w->StartCoroutine(w->Framed("framed"));
    w->StartCoroutine(w->Timed("timed-last", 0.0f));
    Frames(1);
    EXPECT_THAT(Waiter::log, ElementsAre("timed-first", "child", "framed", "timed-last", "parent"))
        << "the parent resumes at the end-of-frame pass after its child's end";
}

TEST_F(Scheduling, StoppingThousandsOfLongWaitsLeavesTheRestRunning) {
    Waiter::log.clear();
    std::vector<Waiter*> many;
    for (int i = 0; i < 3000; ++i) {
        many.push_back(GameObject::Create("m")->AddComponent<Waiter>());
        many.back()->StartCoroutine(many.back()->Timed("never", 1e6f));
    }
    Waiter* kept = GameObject::Create("kept")->AddComponent<Waiter>();
    kept->StartCoroutine(kept->Timed("kept", 0.05f));
    for (Waiter* m : many) m->StopAllCoroutines();
    Frames(1);
    // The 3000 stopped waits are gone after one frame instead of lingering until their time comes.
    EXPECT_EQ(CoroutineScheduler::Count(), 1u);
    // Six frames in all make 0.1 seconds, well past the 0.05 of the one that was kept.
    Frames(5);
    EXPECT_THAT(Waiter::log, ElementsAre("kept"));
    EXPECT_EQ(CoroutineScheduler::Count(), 0u);
}

}  // namespace
}  // namespace wm::test
