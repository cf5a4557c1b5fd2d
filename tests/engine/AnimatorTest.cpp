/*
 * Exercises the animator engine end to end: a test builds a controller from JSON text, puts it on
 * an object, advances time, then checks the state, the play head and the events sent. Events reach
 * AnimEventSink, which writes them with the frame number into the Journal that the tests read. The
 * Animation fixture ties these together, and AnimationFiles adds loading through scene JSON and
 * controller files. Frames advance by a fixed 1/64 second, so expected frame numbers can be worked
 * out by hand. Loops over cases reset the runtime before each case and build a new animator,
 * because objects, frame count and Journal are shared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Half a second is 32 steps with no rounding, so an event at 0.5 of a one-second clip lands on
// frame 32 and not a frame later.
constexpr float kStep = 1.0f / 64;  // exact in binary, so play heads land exactly on event times

// Takes animation events and writes each into the journal as "Method(arg)@frame".
class AnimEventSink : public MonoBehaviour {
    WM_COMPONENT(AnimEventSink, MonoBehaviour)
public:
    // An animation event finds its method through these strings. A test's "function" value must
    // match one of them exactly; a name no component has bound calls nothing and logs a warning.
    static void BindMethods(MethodTable& t) {
        t.Add("OnStep", &AnimEventSink::OnStep);
        t.Add("OnHit", &AnimEventSink::OnHit);
        t.Add("OnSay", &AnimEventSink::OnSay);
        t.Add("OnFloat", &AnimEventSink::OnFloat);
        t.Add("OnObject", &AnimEventSink::OnObject);
        t.Add("OnAnimatorIK", &AnimEventSink::OnAnimatorIK);
        t.Add("OnDoorOpened", &AnimEventSink::OnDoorOpened);
    }
    std::function<void(AnimEventSink*)> onHit;     // runs inside OnHit
    std::function<void(AnimEventSink*)> onUpdate;  // runs inside Update

    void Update() override {
        if (onUpdate) onUpdate(this);
    }
    void OnStep() { Note("OnStep", ""); }
    // The entry is written before the hook runs, because a hook may destroy this object, and the
    // test still expects to find the OnHit entry.
    void OnHit(int n) {
        Note("OnHit", std::to_string(n));
        if (onHit) onHit(this);
    }
    void OnSay(std::string s) { Note("OnSay", s); }
    void OnFloat(float f) { Note("OnFloat", std::to_string(f)); }
    // A null object is written as "null", so a reference that was not found would show in the
    // Journal instead of crashing the sink.
    void OnObject(GameObject* o) { Note("OnObject", o ? o->name() : "null"); }
    void OnAnimatorIK(int layer) { Note("OnAnimatorIK", std::to_string(layer)); }
    void OnDoorOpened(int n) { Note("OnDoorOpened", std::to_string(n)); }

private:
    // The frame number is the global count, not time since the animator started. Calling
    // Animator::Update directly runs no frame, so such events carry whatever count stood before,
    // for example @0 in a new test.
    void Note(const std::string& what, const std::string& arg) {
        Journal().push_back(what + "(" + arg + ")@" + std::to_string(Time::frameCount()));
    }
};
// The scene JSON in AnimationFiles names this type as a string, so the component has to be known
// to the engine by that name.
WM_REGISTER_COMPONENT(AnimEventSink)

// Collects warnings for the length of a test.
class LogCapture {
public:
    // The sink is global and holds a pointer to this object, so create the capture before the
    // calls whose messages count. The level is dropped: a test expecting one line also expects no
    // message of another level. The text is copied out of the view into a string.
    LogCapture() {
        Log::SetSink([this](Log::Level, std::string_view m) { lines.emplace_back(m); });
    }
    // Clears the global sink, so that no later log call writes into a destroyed capture.
    ~LogCapture() { Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

// Parses the text twice over: first as JSON, then as a controller. A controller that breaks the
// rules throws FieldError here, before an animator is involved, which is what the refusal test
// relies on.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    return AnimatorController::Parse(Json::parse(text));
}

// Base for the animator tests. It builds one object per Make call, steps frames at the fixed
// length and shortens the queries for the current state.
class Animation : public EngineFixture {
protected:
    // Each call creates a new object carrying a sink and an animator, and points the member sink
    // at the new one. A test that makes two animators therefore reaches only the second one's sink
    // through the member.
    Animator* Make(const std::string& controller) {
        GameObject* go = GameObject::Create("Hero");
        sink = go->AddComponent<AnimEventSink>();
        Animator* a = go->AddComponent<Animator>();
        a->SetController(Controller(controller));
        return a;
    }
    // Static, so the case tables can call it from lambdas that do not capture the fixture.
    static void Run(int frames) { Frames(frames, kStep); }
    static std::string State(Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).name; }
    // Normalised time is counted in clip lengths, not seconds: a quarter second into a half-second
    // clip is 0.5. For a loop it grows past 1, one for each pass.
    static float TimeOf(Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).normalizedTime; }

    // Not owned. After a runtime reset it is only good again once Make has run, and it stays null
    // in tests that build their objects with Load.
    AnimEventSink* sink = nullptr;
};

TEST_F(Animation, EventCallsItsMethodByNameInTheFrameThePlayHeadReachesIt) {
    struct Case {
        float animatorSpeed, stateSpeed, multiplier;
        int frame;  // first frame whose play head is at or past 0.5 of the 1-second clip
    };
    const Case cases[] = {{1, 1, 1, 32},   {2, 1, 1, 16},   {0.5f, 1, 1, 64},    {1.5f, 1, 1, 22},
                          {1, 3, 1, 11},   {1, 1, 2, 16},   {0.25f, 2, 1.5f, 43}};
    for (const Case& c : cases) {
        // Restarts the frame count as well as dropping the objects, since every case expects its
        // event at a frame counted from 1.
        Runtime::ResetAll();
        Journal().clear();
        Animator* a = Make(R"({"name": "Swing", "parameters": [{"name": "mult", "type": "float", "default": 1}],
            "clips": [{"name": "Swing", "length": 1, "events": [{"time": 0.5, "function": "OnHit", "int": 7}]}],
            "layers": [{"name": "Base", "states": [{"name": "Swing", "clip": "Swing", "speed": )" +
                           std::to_string(c.stateSpeed) + R"(, "speedParameter": "mult"}]}]})");
        a->speed = c.animatorSpeed;
        a->SetFloat("mult", c.multiplier);
        const std::string label = "speeds " + std::to_string(c.animatorSpeed) + " x " + std::to_string(c.stateSpeed) +
                                  " x " + std::to_string(c.multiplier);
        // Stops one frame short to prove the event does not come early; the next single frame must
        // bring it.
        Run(c.frame - 1);
        EXPECT_THAT(Journal(), IsEmpty()) << label;
        Run(1);
        EXPECT_THAT(Journal(), ElementsAre("OnHit(7)@" + std::to_string(c.frame))) << label;
        Run(300);
        EXPECT_EQ(Journal().size(), 1u) << label << ": a clip that does not loop sends its events once";
    }
}

// The clip lasts half a second, or 32 frames, and event times are fractions of it: 0.75 falls on
// frame 24, then every 32 frames after. The events are written out of time order in the JSON but
// must still be sent in time order.
TEST_F(Animation, LoopingClipSendsItsEventsOnEveryPassStartIncluded) {
    const std::string walk = R"({"name": "Walker", "clips": [{"name": "Walk", "length": 0.5, "loop": true,
        "events": [{"time": 0.75, "function": "OnHit", "int": 1}, {"time": 0, "function": "OnStep"}]}],
        "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})";
    Animator* a = Make(walk);
    Run(128);  // two seconds: four passes
    // The event at time 0 comes in frame 1, when the state starts, and again whenever a pass ends.
    // Frame 128 ends the fourth pass exactly, so it already sends the fifth start.
    EXPECT_THAT(Journal(), ElementsAre("OnStep()@1", "OnHit(1)@24", "OnStep()@32", "OnHit(1)@56", "OnStep()@64",
                                       "OnHit(1)@88", "OnStep()@96", "OnHit(1)@120", "OnStep()@128"));
    EXPECT_FLOAT_EQ(TimeOf(a), 4.0f) << "a looping state's normalised time counts its passes";

    // One long step still sends every event it passes, in order.
    Journal().clear();
    Animator* b = Make(walk);
    // 1.25 seconds is two and a half passes of the half-second clip: three starts and two hits at
    // 0.75. Only this animator is stepped, and no frame runs, so every entry carries 128.
    b->Update(1.25f);
    EXPECT_THAT(Journal(), ElementsAre("OnStep()@128", "OnHit(1)@128", "OnStep()@128", "OnHit(1)@128", "OnStep()@128"));
}

// An event is sent in the first frame at or past its time: 0.1 x 64 = 6.4 gives frame 7, 0.2 gives
// 13, 0.3 gives 20.
TEST_F(Animation, EventsPassTheirArgumentToEveryComponentThatHasTheMethodAndUnknownNamesAreIgnored) {
    LogCapture log;
    GameObject::Create("Target");
    Animator* a = Make(R"({"name": "Talk", "clips": [{"name": "Talk", "length": 1, "events": [
        {"time": 0.1, "function": "OnSay", "string": "hi"}, {"time": 0.2, "function": "OnFloat", "float": 0.25},
        {"time": 0.3, "function": "OnObject", "object": "Target"}, {"time": 0.4, "function": "NoSuchMethod"},
        {"time": 0.5, "function": "OnStep"}]}],
        "layers": [{"name": "Base", "states": [{"name": "Talk", "clip": "Talk"}]}]})");
    // Both sinks have every method, so each event must appear twice in the Journal, and both calls
    // come before the next event's.
    a->gameObject()->AddComponent<AnimEventSink>();  // a second receiver on the same object
    Run(40);
    EXPECT_THAT(Journal(), ElementsAre("OnSay(hi)@7", "OnSay(hi)@7", "OnFloat(0.250000)@13", "OnFloat(0.250000)@13",
                                       "OnObject(Target)@20", "OnObject(Target)@20", "OnStep()@32", "OnStep()@32"));
    // The unknown name is reported once and does not stop the clip: OnStep, later in the same
    // clip, still arrives.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("NoSuchMethod"));
}

// A trigger stays set until a transition that tests it is taken. The attack transition also needs
// stunned to be false, which it is by default here.
TEST_F(Animation, TriggerWaitsUntilATransitionTakesItThenIsUsedUp) {
    Animator* a = Make(R"({"name": "Fighter",
        "parameters": [{"name": "attack", "type": "trigger"}, {"name": "stunned", "type": "bool"}],
        "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Attack", "length": 0.5}],
        "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Attack", "clip": "Attack"}],
          "transitions": [
            {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "attack", "mode": "if"},
                                                            {"parameter": "stunned", "mode": "ifNot"}]},
            {"from": "Attack", "to": "Idle", "exitTime": 1}]}]})");
    int pulled = 0;
    // Setting the trigger from a component's Update shows the order inside a frame: scripts update
    // first, animators after, so the transition is taken in frame 1 and not in frame 2.
    sink->onUpdate = [&](AnimEventSink*) {
        if (Time::frameCount() == 1) a->SetTrigger("attack"), ++pulled;
    };
    Run(1);
    ASSERT_EQ(pulled, 1);
    EXPECT_EQ(State(a), "Attack") << "a trigger set in Update is taken in the same frame";
    EXPECT_FALSE(a->GetBool("attack")) << "the transition used the trigger up";

    // Set again while no transition from Attack tests it: it stays set.
    a->SetTrigger("attack");
    // Frames 2 to 31 keep Attack playing. Its only way out tests the exit time and not the
    // trigger, so the trigger must survive untouched.
    Run(30);
    EXPECT_EQ(State(a), "Attack");
    EXPECT_TRUE(a->GetBool("attack"));
    // Attack already advanced in frame 1, when it was entered, so 32 steps of 1/64 bring it to its
    // end here. That uses up the whole step, and Idle's own transition has to wait for frame 33.
    Run(1);  // frame 32: the half-second attack ends
    EXPECT_EQ(State(a), "Idle");
    EXPECT_TRUE(a->GetBool("attack"));
    Run(1);
    EXPECT_EQ(State(a), "Attack") << "the waiting trigger fires as soon as a transition can take it";
    EXPECT_FALSE(a->GetBool("attack"));
}

TEST_F(Animation, TriggerOfATransitionThatIsNotTakenStaysSetUntilReset) {
    Animator* a = Make(R"({"name": "Fighter",
        "parameters": [{"name": "attack", "type": "trigger"}, {"name": "stunned", "type": "bool"}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Attack"}], "transitions": [
            {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "attack", "mode": "if"},
                                                            {"parameter": "stunned", "mode": "ifNot"}]}]}]})");
    // With stunned set, one of the two conditions fails. The trigger must not be spent by merely
    // being tested.
    a->SetBool("stunned", true);
    a->SetTrigger("attack");
    Run(10);
    EXPECT_EQ(State(a), "Idle");
    EXPECT_TRUE(a->GetBool("attack")) << "a transition that is not taken leaves its trigger alone";
    // The reset comes before stunned is cleared, so that when the way opens nothing is left to
    // take it. Setting the trigger anew then moves the state at once.
    a->ResetTrigger("attack");
    a->SetBool("stunned", false);
    Run(10);
    EXPECT_EQ(State(a), "Idle") << "a reset trigger is gone";
    a->SetTrigger("attack");
    Run(1);
    EXPECT_EQ(State(a), "Attack");
}

// One A-to-B transition is rebuilt for each case with a single condition. The greater and less
// comparisons are strict: 0.5 against a threshold of 0.5 moves neither way.
TEST_F(Animation, ConditionsCompareParametersByMode) {
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        float value;  // bools and triggers: non-zero sets them
        bool moves;
    };
    const Case cases[] = {
        {"bool", "if", 0, 1, true},          {"bool", "if", 0, 0, false},         {"bool", "ifNot", 0, 0, true},
        {"bool", "ifNot", 0, 1, false},      {"trigger", "if", 0, 1, true},       {"trigger", "if", 0, 0, false},
        {"float", "greater", 0.5f, 0.6f, true}, {"float", "greater", 0.5f, 0.5f, false},
        {"float", "less", 0.5f, 0.4f, true}, {"float", "less", 0.5f, 0.5f, false},
        {"int", "equals", 3, 3, true},       {"int", "equals", 3, 4, false},      {"int", "notEqual", 3, 4, true},
        {"int", "notEqual", 3, 3, false},    {"int", "greater", 2, 3, true},      {"int", "less", 2, 2, false},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Animator* a = Make(std::string(R"({"name": "C", "parameters": [{"name": "p", "type": ")") + c.type +
                           R"("}], "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}],
            "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "p", "mode": ")" + c.mode +
                           R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}]}");
        const std::string type = c.type;
        if (type == "bool") a->SetBool("p", c.value != 0);
        // A trigger has no false value to assign, so the zero case leaves it unset.
        if (type == "trigger" && c.value != 0) a->SetTrigger("p");
        if (type == "float") a->SetFloat("p", c.value);
        if (type == "int") a->SetInteger("p", static_cast<int>(c.value));
        // A step of zero length still tests conditions, so the move is checked without the play
        // head taking any part.
        a->Update(0);
        EXPECT_EQ(State(a), c.moves ? "B" : "A") << c.type << " " << c.mode << " " << c.threshold << " vs " << c.value;
    }
}

TEST_F(Animation, ExitTimeHandsTheRestOfTheStepToTheNextState) {
    Animator* a = Make(R"({"name": "Combo", "clips": [{"name": "A", "length": 0.25},
        {"name": "B", "length": 1, "events": [{"time": 0, "function": "OnStep"}, {"time": 0.125, "function": "OnHit", "int": 2}]}],
        "layers": [{"name": "Base", "states": [{"name": "A", "clip": "A"}, {"name": "B", "clip": "B"}],
          "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})");
    // A ends after 0.25 seconds, leaving 0.125 for B. B's events at 0 and at 0.125 are both within
    // that remainder and must be sent in this same update; dropping the rest of the step would
    // lose time at every hop.
    a->Update(0.375f);  // A's quarter second, then an eighth into B
    EXPECT_EQ(State(a), "B");
    EXPECT_FLOAT_EQ(TimeOf(a), 0.125f);
    EXPECT_THAT(Journal(), ElementsAre("OnStep()@0", "OnHit(2)@0"));
}

// The exit time is 0.5, and the condition becomes true only after the play head has gone past it.
TEST_F(Animation, ExitTimeBelowOneWaitsForTheNextPassOfALoopButNotOfAClipThatEnds) {
    for (bool loop : {true, false}) {
        Runtime::ResetAll();
        Animator* a = Make(std::string(R"({"name": "C", "parameters": [{"name": "go", "type": "bool"}],
            "clips": [{"name": "A", "length": 1, "loop": )") + (loop ? "true" : "false") + R"(}],
            "layers": [{"name": "Base", "states": [{"name": "A", "clip": "A"}, {"name": "B"}],
              "transitions": [{"from": "A", "to": "B", "exitTime": 0.5,
                               "conditions": [{"parameter": "go", "mode": "if"}]}]}]})");
        // The head stands at 0.75, beyond the exit point, while the condition is still false, so
        // neither version leaves yet.
        a->Update(0.75f);
        a->SetBool("go", true);
        // The clip that ends leaves at the start of this step, and B gets the full 0.5. The loop
        // runs on to 1.25, because its next exit point is at 1.5.
        a->Update(0.5f);
        if (!loop) {
            EXPECT_EQ(State(a), "B") << "past its exit time, a clip that ends leaves as soon as the condition holds";
            EXPECT_FLOAT_EQ(TimeOf(a), 0.5f);
            continue;
        }
        EXPECT_EQ(State(a), "A") << "a loop leaves only when it passes its exit point again";
        EXPECT_FLOAT_EQ(TimeOf(a), 1.25f);
        // From 1.25 the loop needs 0.25 seconds to reach 1.5, and the other 0.25 goes to B. B has
        // no clip, and its normalised time then counts plain seconds.
        a->Update(0.5f);
        EXPECT_EQ(State(a), "B");
        EXPECT_FLOAT_EQ(TimeOf(a), 0.25f);
    }
}

TEST_F(Animation, PlayByNameAndTransitionsFromAnyState) {
    LogCapture log;
    Animator* a = Make(R"({"name": "Kid", "parameters": [{"name": "hit", "type": "trigger"}],
        "clips": [{"name": "Walk", "length": 1, "loop": true}, {"name": "Hit", "length": 0.5}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Hit", "clip": "Hit"}],
          "transitions": [{"from": "*", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "if"}]},
                          {"from": "Hit", "to": "Idle", "exitTime": 1}]}]})");
    EXPECT_EQ(State(a), "Idle");
    a->Play("Walk");
    Run(16);
    EXPECT_FLOAT_EQ(TimeOf(a), 0.25f);
    // Without a time argument, Play on the current state changes nothing, so code may call it
    // every frame without freezing the clip at its start.
    a->Play("Walk");
    EXPECT_FLOAT_EQ(TimeOf(a), 0.25f) << "playing the state that plays goes on";
    // An explicit start time does move the play head, even in the state already playing. The name
    // may carry its layer in front, and both forms are accepted by IsName too.
    a->Play("Base.Walk", 0, 0.5f);
    EXPECT_FLOAT_EQ(TimeOf(a), 0.5f);
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_TRUE(info.IsName("Base.Walk"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_TRUE(info.loop);

    a->SetTrigger("hit");
    Run(1);
    EXPECT_EQ(State(a), "Hit") << "a transition from any state leaves Walk";
    Run(8);
    // Set again while Hit plays. The head has had 1 + 8 + 1 = 10 frames since the hit, and the
    // clip is half a second long, so it must read 10/64 x 2 = 0.3125; a restart would give far
    // less.
    a->SetTrigger("hit");
    Run(1);
    EXPECT_EQ(State(a), "Hit");
    EXPECT_FLOAT_EQ(TimeOf(a), 10 * kStep * 2) << "without toSelf, an any-state transition does not restart its target";

    // An unknown state leaves the current one playing. Asked for twice, it is reported once, so a
    // call repeated each frame does not flood the log.
    a->Play("Nowhere");
    a->Play("Nowhere");
    EXPECT_EQ(State(a), "Hit");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("no state 'Nowhere'"));
}

// A state looks at the transitions from any state first, then at its own in the order
// written, never at another state's.
TEST_F(Animation, AStateTakesTheFirstOfItsOwnTransitionsAfterThoseFromAnyState) {
    Animator* a = Make(R"({"name": "C", "parameters": [{"name": "go", "type": "bool"}, {"name": "panic", "type": "bool"}],
        "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}],
          "transitions": [{"from": "B", "to": "A", "conditions": [{"parameter": "go", "mode": "if"}]},
                          {"from": "A", "to": "C", "exitTime": 0, "conditions": [{"parameter": "go", "mode": "ifNot"}]},
                          {"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "if"}]},
                          {"from": "A", "to": "C", "conditions": [{"parameter": "go", "mode": "if"}]},
                          {"from": "*", "to": "D", "conditions": [{"parameter": "panic", "mode": "if"}]}]}]})");
    // While go is true, A to B and B to A both hold. Each update of zero length takes just one
    // hop, so the test can watch them one by one.
    a->SetBool("go", true);
    a->Update(0);
    EXPECT_EQ(State(a), "B") << "the first of A's own, not B's written before it nor A's later one";
    a->Update(0);
    EXPECT_EQ(State(a), "A");
    // Now only A's exit-time transition fits. Its exit time is 0, so a step of zero length is
    // enough to take it.
    a->SetBool("go", false);
    a->Update(0);
    EXPECT_EQ(State(a), "C") << "A's exit-time transition";
    a->Update(0);
    EXPECT_EQ(State(a), "C") << "C has none of its own";
    a->SetBool("panic", true);
    a->Update(0);
    EXPECT_EQ(State(a), "D") << "from any state";
}

// A scan that found no condition-only transition is not repeated while the state and the
// parameters stand; whatever moves either must open the way again.
TEST_F(Animation, AConditionOnlyTransitionOpensOnWhateverChangedItsStateOrParameters) {
    // Needs both go and p above 0.5, so one parameter can change without opening the way. The
    // clip's event at frame 32 gives a handler the chance to change a parameter late in an update.
    const std::string toB = R"({"name": "C", "parameters": [{"name": "go", "type": "bool"}, {"name": "p", "type": "float"}],
        "clips": [{"name": "Tick", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnHit", "int": 1}]}],
        "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Tick"}, {"name": "B"}],
          "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "if"},
                                                                  {"parameter": "p", "mode": "greater", "threshold": 0.5}]}]}]})";
    // Base waits for the trigger to be gone; Upper, stepped after it in the same update, uses it up.
    const std::string twoLayers = R"({"name": "C", "parameters": [{"name": "t", "type": "trigger"}, {"name": "armed", "type": "bool"}],
        "layers": [{"name": "Base", "states": [{"name": "Calm"}, {"name": "Relieved"}],
                    "transitions": [{"from": "Calm", "to": "Relieved", "conditions": [{"parameter": "armed", "mode": "if"},
                                                                                      {"parameter": "t", "mode": "ifNot"}]}]},
                   {"name": "Upper", "states": [{"name": "X"}, {"name": "Y"}],
                    "transitions": [{"from": "X", "to": "Y", "conditions": [{"parameter": "t", "mode": "if"}]}]}]})";
    // B's way out holds from the start: only reaching B can take it.
    const std::string viaB = R"({"name": "C", "parameters": [{"name": "go", "type": "bool", "default": 1}],
        "clips": [{"name": "Short", "length": 0.25}],
        "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "A", "clip": "Short"}, {"name": "B"}, {"name": "C"}],
          "transitions": [{"from": "A", "to": "B", "exitTime": 1},
                          {"from": "B", "to": "C", "conditions": [{"parameter": "go", "mode": "if"}]}]}]})";
    // Its go parameter is true by default, so Shut can be left as soon as the controller is in
    // place, with no setter called.
    const std::string opened = R"({"name": "O", "parameters": [{"name": "go", "type": "bool", "default": 1}],
        "layers": [{"name": "Base", "states": [{"name": "Shut"}, {"name": "Open"}],
          "transitions": [{"from": "Shut", "to": "Open", "conditions": [{"parameter": "go", "mode": "if"}]}]}]})";
    struct Case {
        const char* what;
        // A reference to one of the strings above, which live until the test ends. A temporary
        // string would not be a fit here.
        const std::string& controller;
        std::function<void(Animator*, AnimEventSink*)> change;
        int frames;
        const char* state;
    };
    // The frame counts are the fewest needed, or close to it. The trigger case takes two: in the
    // first, Base is blocked and Upper spends the trigger; in the second, Base moves. The
    // exit-time case takes 17: 16 for the quarter-second clip, then one for B to C. The event case
    // sets go in frame 32 and leaves room to spare.
    const Case cases[] = {
        {"a float that crosses its threshold after a change that did not", toB,
         [](Animator* a, AnimEventSink*) { a->SetBool("go", true), a->SetFloat("p", 0.25f), Run(2), a->SetFloat("p", 0.75f); },
         1, "B"},
        {"a bool an event sets after the update's scan", toB,
         [](Animator* a, AnimEventSink* s) { a->SetFloat("p", 1), s->onHit = [a](AnimEventSink*) { a->SetBool("go", true); }; },
         40, "B"},
        {"a trigger another layer uses up after this one looked", twoLayers,
         [](Animator* a, AnimEventSink*) { a->SetBool("armed", true), a->SetTrigger("t"); }, 2, "Relieved"},
        {"Play into a state whose way out holds", viaB, [](Animator* a, AnimEventSink*) { a->Play("B"); }, 1, "C"},
        {"an exit-time hop into a state whose way out holds", viaB, [](Animator* a, AnimEventSink*) { a->Play("A"); }, 17, "C"},
        {"a new controller whose defaults hold at once", toB,
         [&](Animator* a, AnimEventSink*) { a->SetController(Controller(opened)); }, 1, "Open"},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Animator* a = Make(c.controller);
        // Lets the first scans find nothing before the change is made. Without these frames the
        // test would not show that an earlier empty scan is looked at again.
        Run(2);
        const std::string before = State(a);
        c.change(a, sink);
        Run(c.frames);
        EXPECT_EQ(State(a), c.state) << c.what << " (from " << before << ")";
    }
}

// A state with no exit time and no event to wait for takes a shorter way through the update.
TEST_F(Animation, AStateNothingWaitsOnMovesItsPlayHeadExactlyAsOneThatWaits) {
    // The two versions differ only in the exit-time transition. Its condition is never set, so the
    // waiting version must watch for its exit point on every pass and yet stay in A.
    const auto controller = [](bool waits, float stateSpeed) {
        return R"({"name": "C", "parameters": [{"name": "mult", "type": "float", "default": 1}, {"name": "never", "type": "bool"}],
            "clips": [{"name": "Clip", "length": 0.3, "loop": true}],
            "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Clip", "speedParameter": "mult", "speed": )" +
               std::to_string(stateSpeed) + R"(}, {"name": "B"}], "transitions": [)" +
               (waits ? R"({"from": "A", "to": "B", "exitTime": 0.5, "conditions": [{"parameter": "never", "mode": "if"}]})" : "") +
               "]}]}";
    };
    struct Case {
        float animatorSpeed, stateSpeed, multiplier;
    };
    // Uneven factors and negative products are included, because the shorter way has to treat
    // direction and rounding just as the longer one does.
    const Case cases[] = {{1, 1, 1}, {1.7f, 0.9f, 1.3f}, {1, 1, -2}, {-1, 1, 1}};
    // Mixed lengths, with a zero among them. One round adds about 0.1 seconds, so 40 rounds at
    // speed 1 take the 0.3-second clip through some 13 passes.
    const float steps[] = {0.013f, 0.021f, 1.0f / 60, 0, 0.05f};
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Animator* plain = Make(controller(false, c.stateSpeed));
        Animator* waiting = Make(controller(true, c.stateSpeed));
        for (Animator* a : {plain, waiting}) a->speed = c.animatorSpeed, a->SetFloat("mult", c.multiplier);
        for (int round = 0; round < 40; ++round) {
            for (float dt : steps) plain->Update(dt), waiting->Update(dt);
            // Compared for exact equality, not nearness: a tiny difference in the order of the
            // arithmetic would build up over 200 steps. The first differing round ends the test.
            ASSERT_EQ(TimeOf(plain), TimeOf(waiting)) << "speeds " << c.animatorSpeed << " x " << c.stateSpeed << " x "
                                                      << c.multiplier << ", round " << round;
        }
        EXPECT_EQ(State(waiting), "A");
    }
}

// The frame's pass keeps the animators it found while none came, went or changed activity:
// one made later, or whose object wakes, advances from the next frame on.
TEST_F(Animation, AnimatorsMadeOrWokenLaterJoinTheFramesPass) {
    const std::string walk = R"({"name": "W", "clips": [{"name": "Walk", "length": 1, "loop": true}],
        "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})";
    Animator* first = Make(walk);
    // Otherwise switching the object off and on further down would start this animator again from
    // 0, and the final count of 12 frames could not hold.
    first->keepAnimatorStateOnDisable = true;
    Run(4);
    Animator* later = Make(walk);
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    Animator* woken = Make(walk);
    // The animator itself stays enabled; it sleeps only because its parent is inactive. Waking the
    // parent alone must bring it into the pass.
    woken->transform()->SetParent(asleep->transform());
    Run(4);
    EXPECT_FLOAT_EQ(TimeOf(first), 8 * kStep);
    EXPECT_FLOAT_EQ(TimeOf(later), 4 * kStep);
    EXPECT_FLOAT_EQ(TimeOf(woken), 0);
    asleep->SetActive(true);
    // One animator wakes as another goes to sleep, so the number of active ones does not change.
    // Noticing changes by count alone would miss this.
    first->gameObject()->SetActive(false);
    Run(4);
    EXPECT_FLOAT_EQ(TimeOf(woken), 4 * kStep);
    EXPECT_FLOAT_EQ(TimeOf(first), 8 * kStep);
    first->gameObject()->SetActive(true);
    Run(4);
    EXPECT_FLOAT_EQ(TimeOf(first), 12 * kStep);
}

// Legs has weight 0, so its hit, due in frame 32, is not sent, while Base sends its own step in
// that frame.
TEST_F(Animation, LayerWithoutWeightSendsNoEvents) {
    Animator* a = Make(R"({"name": "Body", "clips": [
        {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "OnStep"}]},
        {"name": "Kick", "length": 1, "events": [{"time": 0.5, "function": "OnHit", "int": 2}]}],
        "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle"}]},
                   {"name": "Legs", "weight": 0, "states": [{"name": "Kick", "clip": "Kick"}]}]})");
    ASSERT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Legs"), 1);
    EXPECT_EQ(a->GetLayerIndex("Arms"), -1);
    Run(40);
    EXPECT_THAT(Journal(), ElementsAre("OnStep()@32"));
    // Weights are clamped to 0..1, so 3 is read back as 1.
    a->SetLayerWeight(1, 3);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1);
    // The explicit time 0 starts Kick over after frame 40, so its event is due at 40 + 32 = 72.
    // Base's next step would come in frame 96, after this run has ended.
    a->Play("Legs.Kick", 1, 0);
    Run(40);
    EXPECT_THAT(Journal(), ElementsAre("OnStep()@32", "OnHit(2)@72"));
}

TEST_F(Animation, DisablingHoldsTheAnimatorAndEnablingStartsItAfreshUnlessToldToKeepItsState) {
    const std::string door = R"({"name": "Door", "parameters": [{"name": "isOpen", "type": "bool"}],
        "clips": [{"name": "Open", "length": 1, "loop": true}],
        "layers": [{"name": "Base", "states": [{"name": "Closed"}, {"name": "Open", "clip": "Open"}],
          "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "isOpen", "mode": "if"}]}]}]})";
    // Switching off the component and switching off its object are different paths in but must
    // lead to the same result, with the state kept and without.
    for (bool keep : {false, true}) {
        for (bool byObject : {false, true}) {
            Runtime::ResetAll();
            Animator* a = Make(door);
            a->keepAnimatorStateOnDisable = keep;
            a->SetBool("isOpen", true);
            Run(8);
            ASSERT_EQ(State(a), "Open");
            const float at = TimeOf(a);
            if (byObject) a->gameObject()->SetActive(false);
            else a->SetEnabled(false);
            Run(8);
            EXPECT_FLOAT_EQ(TimeOf(a), at) << "a disabled animator does not advance";
            if (byObject) a->gameObject()->SetActive(true);
            else a->SetEnabled(true);
            // Checked before any frame runs, so the restart belongs to the enabling itself.
            // Parameters go back to their defaults along with the state; had isOpen stayed true,
            // the next update would open the door again.
            EXPECT_EQ(State(a), keep ? "Open" : "Closed") << "keep " << keep << ", by object " << byObject;
            EXPECT_EQ(a->GetBool("isOpen"), keep);
        }
    }
}

TEST_F(Animation, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    const std::string spin = R"({"name": "Spin", "clips": [{"name": "Spin", "length": 1, "loop": true}],
        "layers": [{"name": "Base", "states": [{"name": "Spin", "clip": "Spin"}]}]})";
    Animator* scaled = Make(spin);
    Animator* unscaled = Make(spin);
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    Run(16);
    EXPECT_FLOAT_EQ(TimeOf(scaled), 0);
    EXPECT_FLOAT_EQ(TimeOf(unscaled), 0.25f);
}

// Goals and weights are stored and read back, with weights clamped to 0..1. Only the layer with
// ikPass gets the callback, so layer index 1 appears once per frame and index 0 does not.
TEST_F(Animation, IKGoalsAreKeptAndLayersThatAskGetAnIKPassEachUpdate) {
    Animator* a = Make(R"({"name": "Hands", "layers": [{"name": "Base", "states": [{"name": "Idle"}]},
        {"name": "Arms", "ikPass": true, "states": [{"name": "Reach"}]}]})");
    a->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.5f);
    a->SetIKRotationWeight(AvatarIKGoal::LeftHand, 0.25f);
    a->SetLookAtPosition({0, 1.7f, 4});
    a->SetLookAtWeight(0.5f);
    EXPECT_EQ(a->GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::RightHand), 1) << "weights are 0..1";
    EXPECT_FLOAT_EQ(a->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.25f);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);
    EXPECT_EQ(a->lookAtPosition(), glm::vec3(0, 1.7f, 4));
    EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.5f);
    Run(2);
    EXPECT_THAT(Journal(), ElementsAre("OnAnimatorIK(1)@1", "OnAnimatorIK(1)@2"));
}

TEST_F(Animation, AnEventHandlerMayDestroyOrDisableTheAnimatorMidUpdate) {
    // Both events share one time, so OnStep is already due when OnHit's handler stops the
    // animator. The clip also loops, so an animator still running would send more in frame 96,
    // within the 100 frames.
    const std::string twin = R"({"name": "Twin", "clips": [{"name": "Twin", "length": 1, "loop": true,
        "events": [{"time": 0.5, "function": "OnHit", "int": 1}, {"time": 0.5, "function": "OnStep"}]}],
        "layers": [{"name": "Base", "states": [{"name": "Twin", "clip": "Twin"}]}]})";
    struct Case {
        const char* what;
        std::function<void(AnimEventSink*)> hook;
    };
    // Destroying frees the animator while its own update is still on the stack, and the other two
    // leave it alive but stopped. In each case the update has to check again after every event it
    // sends.
    const Case cases[] = {
        {"destroy", [](AnimEventSink* s) { DestroyImmediate(s->gameObject()); }},
        {"disable", [](AnimEventSink* s) { s->GetComponent<Animator>()->SetEnabled(false); }},
        {"deactivate", [](AnimEventSink* s) { s->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        Runtime::ResetAll();
        Journal().clear();
        Make(twin);
        sink->onHit = c.hook;
        Run(100);
        EXPECT_THAT(Journal(), ElementsAre("OnHit(1)@32")) << c.what << ": no event after the animator stopped";
    }
}

TEST_F(Animation, BrokenControllersAreRefusedWithTheReason) {
    // Left open inside the transitions array. Each case using it adds one transition and then
    // closes the array, the layer, the layers and the controller with ]}]}.
    const std::string base = R"("layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}], "transitions": [)";
    struct Case {
        std::string json;
        const char* message;
    };
    // Several cases break more than one rule, so they also fix which is reported first: a bad clip
    // or parameter is named before an empty layer list, and an unknown key before the layers it
    // leaves absent.
    const Case cases[] = {
        {R"({"name": "X", "layers": []})", "at least one layer"},
        {R"({"name": "X", )" + base + R"({"from": "A", "to": "Nowhere", "exitTime": 1}]}]})", "unknown state 'Nowhere'"},
        {R"({"name": "X", )" + base + R"({"from": "Q", "to": "B", "exitTime": 1}]}]})", "from unknown state 'Q'"},
        {R"({"name": "X", )" + base + R"({"from": "A", "to": "B", "conditions": [{"parameter": "ghost"}]}]}]})",
         "unknown parameter 'ghost'"},
        {R"({"name": "X", "parameters": [{"name": "b", "type": "bool"}], )" + base +
             R"({"from": "A", "to": "B", "conditions": [{"parameter": "b", "mode": "greater"}]}]}]})",
         "does not suit"},
        {R"({"name": "X", )" + base + R"({"from": "*", "to": "B", "exitTime": 1}]}]})", "no exit time"},
        {R"({"name": "X", )" + base + R"({"from": "A", "to": "B"}]}]})", "needs a condition or an exit time"},
        {R"({"name": "X", "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "A"}]}]})", "two states named 'A'"},
        {R"({"name": "X", "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Run"}]}]})", "unknown clip 'Run'"},
        {R"({"name": "X", "clips": [{"name": "C", "length": 0}], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})",
         "length above 0"},
        {R"({"name": "X", "clips": [{"name": "C", "events": [{"time": 1.5, "function": "F"}]}], "layers": []})",
         "between 0 and 1"},
        {R"({"name": "X", "clips": [{"name": "C", "events": [{"time": 0, "function": "F", "int": 1, "float": 2}]}]})",
         "at most one argument"},
        {R"({"name": "X", "parameters": [{"name": "p", "type": "double"}], "layers": []})", "not float, int, bool or trigger"},
        {R"({"name": "X", "layer": []})", "unknown controller key 'layer'"},
        {R"({"name": "X", "layers": [{"name": "Base", "defaultState": "Z", "states": [{"name": "A"}]}]})",
         "no default state 'Z'"},
    };
    for (const Case& c : cases) {
        // Only FieldError counts as a refusal, and its text must hold the reason. Another
        // exception type is not caught here and fails the test.
        try {
            Controller(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const FieldError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

// Adds what is needed to build objects from scene JSON whose animators name a controller file.
class AnimationFiles : public Animation {
protected:
    // The base set-up runs first, then the paths are set so that controller names are looked up
    // among the test fixtures.
    void SetUp() override {
        Animation::SetUp();
        Application::SetPaths(std::filesystem::temp_directory_path().string(), std::string(WENDMOOR_TEST_DIR) + "/fixtures");
    }
    // Parses the text and builds its objects in the active scene, returned in the order written.
    // The name test.json only labels the text; no such file is read.
    std::vector<GameObject*> Load(const std::string& objects) {
        return ObjectSerializer::Load(ObjectSerializer::Parse(objects, "test.json"), nullptr, World::activeScene(),
                                      "test.json");
    }
};

TEST_F(AnimationFiles, SceneFieldNamesAControllerFileThatAnimatorsShare) {
    auto made = Load(R"([{"name": "Door", "components": [{"type": "AnimEventSink"}, {"type": "Animator", "fields": {"controller": "door"}}]},
                         {"name": "Gate", "components": [{"type": "Animator", "fields": {"controller": "door"}}]}])");
    Animator* door = made[0]->GetComponent<Animator>();
    Animator* gate = made[1]->GetComponent<Animator>();
    // Compares pointers: the second animator must be given the controller already loaded, not an
    // equal copy.
    EXPECT_EQ(door->runtimeAnimatorController(), gate->runtimeAnimatorController()) << "one file, one controller";
    // Saving writes back the name the scene used, so a loaded scene can be written out again
    // unchanged in this field.
    EXPECT_EQ(ObjectSerializer::DumpComponent(door)["controller"], "door");
    Run(5);
    // Set after frame 5, so Opening starts in frame 6. It lasts 32 frames, and the door opens in
    // frame 5 + 32 = 37.
    door->SetTrigger("open");
    Run(31);
    EXPECT_EQ(State(door), "Opening");
    EXPECT_THAT(Journal(), IsEmpty());
    Run(1);
    EXPECT_EQ(State(door), "Open");
    EXPECT_THAT(Journal(), ElementsAre("OnDoorOpened(2)@37"));
    // The controller is shared but triggers and state belong to each animator, so opening the door
    // leaves the gate closed.
    EXPECT_EQ(State(gate), "Closed");
}

// The error has to name the object as well as the cause, so that the place in the scene can be
// found. For a broken file it also carries the file, controller and layer.
TEST_F(AnimationFiles, MissingOrBrokenControllerFileStopsTheSceneLoadNamingIt) {
    struct Case {
        const char* controller;
        const char* message;
    };
    // The three stop at different points: no file of that name, a file that breaks the controller
    // rules, and a name with a path in it, which is refused as a name.
    const Case cases[] = {{"nope", "no animator controller file"},
                          {"broken", "broken.json: controller 'Broken': layer 'Base': transition to unknown state 'Nowhere'"},
                          {"../door", "not a controller name"}};
    for (const Case& c : cases) {
        try {
            Load(std::string(R"([{"name": "Door", "components": [{"type": "Animator", "fields": {"controller": ")") +
                 c.controller + R"("}}]}])");
            ADD_FAILURE() << c.controller << " loaded";
        } catch (const SceneFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr("object 'Door'")) << c.controller;
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.controller;
        }
    }
}

}  // namespace
}  // namespace wm::test
