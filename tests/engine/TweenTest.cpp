/*
 * Checks eases, curves, tweens and sequences by running the engine in steps of 1/60 s and
 * comparing transforms or captured values with figures worked out by hand. A tween made through
 * Tweens moves on as Runtime::Frame is called, so a test sets it up, calls RunFor and then reads
 * the result; times add up over successive RunFor calls. Most tweens are set to a linear ease,
 * which makes the expected value simply start plus elapsed share times distance. Setters and
 * callbacks capture test locals by reference, so those locals must live as long as frames are run
 * with the tween active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using Tweening = EngineFixture;
using ::testing::ElementsAre;

// Leaves room for the rounding that builds up when a time is reached by adding many steps of 1/60.
// Some checks use a wider 1e-3.
constexpr float kTol = 1e-4f;

Transform* MakeTransform(const char* name = "box") { return GameObject::Create(name)->transform(); }

// Frames of 1/60 s until `seconds` of unscaled time have passed.
void RunFor(float seconds) {
    // Rounded, not cut off: a product that lands a hair below a whole number would otherwise lose
    // a frame. 0.55 s gives 33 frames.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) Runtime::Frame(1.0f / 60);
}

TEST(Ease, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Each value follows from the ease's formula. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125 and at
    // 0.75 is 1 - 2 * 0.25^2 = 0.875; InExpo at 0.5 is 2^-5 = 0.03125. The Back and Elastic eases
    // leave the range 0 to 1 on purpose, so results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
    // Walks the enum by number, which needs InOutBounce to stay the last entry and the values to
    // have no gaps; an ease added after it would go unchecked. The ends are compared exactly, as
    // an ease that merely came close to 1 would leave a finished tween beside its target.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << EaseName(static_cast<Ease>(e));
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << EaseName(static_cast<Ease>(e));
    }
}

TEST(Ease, SceneFilesNameEasesAndLoopTypesOrNumberThem) {
    Json unused = Json::object();
    FieldVisitor v(FieldVisitor::Mode::Read, unused, nullptr);
    Ease e = Ease::Linear;
    FieldCodec<Ease>::Read("InOutBack", e, v);
    EXPECT_EQ(e, Ease::InOutBack);
    FieldCodec<Ease>::Read(static_cast<int>(Ease::OutBounce), e, v);
    EXPECT_EQ(e, Ease::OutBounce);
    EXPECT_EQ(FieldCodec<Ease>::Write(Ease::OutQuart, v), "OutQuart");
    // One of each kind of refusal: an unknown name, a number below the range, one above it, and a
    // JSON type that is neither name nor number.
    for (const Json& bad : {Json("Wobbly"), Json(-1), Json(999), Json(true)})
        EXPECT_THROW(FieldCodec<Ease>::Read(bad, e, v), FieldError) << bad.dump();

    LoopType loop = LoopType::Restart;
    FieldCodec<LoopType>::Read("Yoyo", loop, v);
    EXPECT_EQ(loop, LoopType::Yoyo);
    FieldCodec<LoopType>::Read(0, loop, v);
    EXPECT_EQ(loop, LoopType::Restart);
    EXPECT_THROW(FieldCodec<LoopType>::Read("Sideways", loop, v), FieldError);
}

TEST(Curve, JoinsItsKeysWithStraightLines) {
    const Curve up_down({{1, 0}, {0, 0}, {0.5f, 1}});  // keys out of order are sorted
    // Sorted, the keys rise from (0, 0) to (0.5, 1) and fall to (1, 0), so 0.25 and 0.75 both lie
    // half way along a line, at 0.5.
    EXPECT_NEAR(up_down.Evaluate(0.25f), 0.5f, kTol);
    EXPECT_NEAR(up_down.Evaluate(0.75f), 0.5f, kTol);
    // Before the first key the curve holds that key's value. A curve without keys gives its input
    // back, as a linear ease would.
    EXPECT_EQ(up_down.Evaluate(-1), 0);
    EXPECT_EQ(Curve().Evaluate(0.4f), 0.4f);
}

TEST_F(Tweening, MoveReachesKnownPointsWithItsEaseAndCompletesOnce) {
    Transform* t = MakeTransform();
    int completed = 0;
    auto linear = Tweens::Move(t, {10, 0, 0}, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });
    Transform* u = MakeTransform("eased");
    Tweens::Move(u, {10, 0, 0}, 1);  // the default ease, out-quadratic
    RunFor(0.5f);
    // Half way in time the linear tween is at 10 * 0.5 = 5 and the out-quadratic one at 10 * (1 -
    // 0.5^2) = 7.5.
    EXPECT_NEAR(t->position().x, 5, kTol);
    EXPECT_NEAR(u->position().x, 7.5f, kTol);
    EXPECT_TRUE(linear->IsActive());
    RunFor(0.5f);
    EXPECT_EQ(t->position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(u->position(), glm::vec3(10, 0, 0));
    // Runs on past the end to show that completion is reported once and not again in later frames.
    // The handle can still be asked after the manager has dropped the tween.
    RunFor(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(linear->IsActive());
    EXPECT_EQ(TweenManager::Count(), 0u);
}

TEST_F(Tweening, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
    Transform* t = MakeTransform();
    std::vector<std::string> calls;
    Tweens::LocalMove(t, {0, 4, 0}, 1)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.5f)
        ->OnStart([&] { calls.push_back("start"); })
        ->OnComplete([&] { calls.push_back("complete"); });
    // The delay ends at 0.5 s. At 0.45 s no callback has run yet. At 1.0 s the tween is half done:
    // from y = 2 to 4 that is 3, whereas a start value read at creation, y = 0, would give 2.
    RunFor(0.25f);
    t->SetLocalPosition({0, 2, 0});  // moved during the delay: the tween starts from here
    RunFor(0.2f);
    EXPECT_THAT(calls, ElementsAre());
    RunFor(0.55f);
    EXPECT_NEAR(t->localPosition().y, 3, kTol);
    RunFor(0.5f);
    EXPECT_THAT(calls, ElementsAre("start", "complete"));
}

TEST_F(Tweening, LoopsRestartOrYoyoAndEndlessLoopsNeverComplete) {
    struct Case {
        int loops;
        LoopType type;
        float at, expected;
        bool active;
    };
    // With loops of one second, 1.25 s is one full loop and a quarter. Restart shows 0.25; Yoyo
    // runs every second loop backwards and shows 1 - 0.25 = 0.75. A finished Yoyo rests where its
    // last loop ended: at 1 after three loops, at 0 after two. A count of -1 never ends.
    const Case cases[] = {
        {3, LoopType::Restart, 1.25f, 0.25f, true}, {3, LoopType::Yoyo, 1.25f, 0.75f, true},
        {3, LoopType::Yoyo, 2.25f, 0.25f, true},    {3, LoopType::Yoyo, 3.5f, 1.0f, false},
        {2, LoopType::Yoyo, 2.5f, 0.0f, false},     {2, LoopType::Restart, 2.5f, 1.0f, false},
        {-1, LoopType::Yoyo, 10.25f, 0.25f, true},  {-1, LoopType::Yoyo, 11.25f, 0.75f, true},
        {-1, LoopType::Restart, 20.5f, 0.5f, true},
    };
    for (const auto& c : cases) {
        // Clears the tweens of the case before. An endless one would otherwise go on writing to a
        // `value` that went out of scope with its iteration.
        Runtime::ResetAll();
        float value = -1;
        auto tween = Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
        RunFor(c.at);
        EXPECT_NEAR(value, c.expected, 1e-3f) << c.loops << " loops, type " << static_cast<int>(c.type) << ", at " << c.at;
        EXPECT_EQ(tween->IsActive(), c.active) << c.loops << " loops at " << c.at;
    }
}

TEST_F(Tweening, IntCounterStepsThroughWholeNumbers) {
    std::vector<int> seen;
    Tweens::Int(3, 0, 3, [&](int v) {
        // The setter may be called with the same number in many frames, so a number is noted only
        // when it changes. The list then proves that no whole number is skipped or visited twice.
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    })->SetEase(Ease::Linear);
    RunFor(3.5f);
    EXPECT_THAT(seen, ElementsAre(3, 2, 1, 0));
}

TEST_F(Tweening, CustomCurveShapesTheProgress) {
    float value = -1;
    // The curve's output is used as the progress: at 0.25 s it gives 0.5, so the value is 5, and
    // at 0.5 s it gives 1, so 10. The curve ends at 0, and therefore the finished tween rests at
    // its start value and not at 10.
    Tweens::Float(0, 10, 1, [&](float v) { value = v; })->SetEase(Curve({{0, 0}, {0.5f, 1}, {1, 0}}));
    RunFor(0.25f);
    EXPECT_NEAR(value, 5, 1e-3f);
    RunFor(0.25f);
    EXPECT_NEAR(value, 10, 1e-3f);
    RunFor(0.5f);
    EXPECT_NEAR(value, 0, 1e-3f);
}

TEST_F(Tweening, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    Time::SetTimeScale(0);
    Transform* scaled = MakeTransform("scaled");
    Transform* real = MakeTransform("real");
    Tweens::Scale(scaled, 2, 1)->SetEase(Ease::Linear);
    Tweens::Scale(real, 2, 1)->SetEase(Ease::Linear)->SetUpdate(true);
    RunFor(0.5f);
    EXPECT_EQ(scaled->localScale(), glm::vec3(1));
    EXPECT_NEAR(real->localScale().x, 1.5f, kTol);
    // At double speed 0.25 s of real time is 0.5 s for the scaled tween, which goes from 1 to 1.5.
    // The real-time tween ignores the scale: 0.75 s in all, so 1.75.
    Time::SetTimeScale(2);
    RunFor(0.25f);
    EXPECT_NEAR(scaled->localScale().x, 1.5f, kTol);
    EXPECT_NEAR(real->localScale().x, 1.75f, kTol);
}

TEST_F(Tweening, KillByIdOrTargetStopsOnlyThoseAndCanCompleteThem) {
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    std::vector<std::string> calls;
    Tweens::Move(a, {1, 0, 0}, 1)->SetId("bar")->OnComplete([&] { calls.push_back("bar done"); });
    Tweens::Scale(a, 3, 1)->OnKill([&] { calls.push_back("a scale killed"); });
    Tweens::Move(b, {0, 1, 0}, 1)->SetId("bar")->OnComplete([&] { calls.push_back("b done"); });
    auto other = Tweens::Scale(b, 3, 1);
    RunFor(0.25f);

    EXPECT_TRUE(TweenManager::IsTweening("bar"));
    // The count covers both objects' "bar" tweens. Completing them sets the end values and calls
    // OnComplete within this call, with no frame in between.
    EXPECT_EQ(TweenManager::Kill("bar", /*complete=*/true), 2);
    EXPECT_EQ(a->position(), glm::vec3(1, 0, 0));  // jumped to the end
    EXPECT_EQ(b->position(), glm::vec3(0, 1, 0));
    EXPECT_FALSE(TweenManager::IsTweening("bar"));

    // The scale tween on `a` has no id and is the single one left on that object, hence the count
    // of 1 below. It is killed without completing, so the scale has to stay as it is here, part
    // way, and OnKill is what gets called.
    const glm::vec3 aScale = a->localScale();
    EXPECT_EQ(TweenManager::KillTarget(a->gameObject()), 1);  // the object stands for its transform's tweens
    RunFor(0.25f);
    EXPECT_EQ(a->localScale(), aScale);
    EXPECT_TRUE(other->IsActive());
    EXPECT_THAT(calls, ElementsAre("bar done", "b done", "a scale killed"));
    EXPECT_EQ(TweenManager::Kill("nothing"), 0);
}

TEST_F(Tweening, DestroyedTargetStopsTheTweenSilently) {
    Transform* t = MakeTransform();
    int calls = 0;
    // Both callbacks raise the same counter, since a destroyed target must trigger neither of
    // them: the captured state may belong to what was destroyed.
    auto move = Tweens::Move(t, {5, 0, 0}, 1)->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
    auto* counterOwner = GameObject::Create("owner");
    int sets = 0;
    // This tween writes through a plain setter and not to a transform. Its owner is passed just so
    // that the tween stops when that object goes.
    auto value = Tweens::To<float>(counterOwner, [] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 1);
    RunFor(0.25f);
    const int setsBefore = sets;
    // Both ways of destroying an object are covered, Destroy for one target and DestroyImmediate
    // for the other.
    Destroy(t->gameObject());
    DestroyImmediate(counterOwner);
    RunFor(1.5f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(value->IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(TweenManager::Count(), 0u);
}

TEST_F(Tweening, PausePlayAndRestart) {
    float value = 0;
    // Without SetAutoKill(false) the tween would go inactive on completing, and the Restart
    // further down needs it still active.
    auto tween = Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear)->SetAutoKill(false);
    RunFor(0.25f);
    tween->Pause();
    RunFor(0.5f);
    EXPECT_NEAR(value, 0.25f, kTol);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    RunFor(1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());  // not auto-killed: it waits to be restarted
    // Writes the start value at once, before the next frame, which the check for exactly 0 relies
    // on.
    tween->Restart();
    EXPECT_EQ(value, 0);
    RunFor(0.5f);
    EXPECT_NEAR(value, 0.5f, kTol);
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(Tweening, SequencePlacesTweensIntervalsAndCallbacksOnOneTimeline) {
    Transform* t = MakeTransform();
    std::vector<std::string> calls;
    auto seq = Tweens::MakeSequence();
    auto first = Tweens::MoveAxis(t, Axis::X, 2, 1)->SetEase(Ease::Linear);
    // Times on the sequence: the X move and the joined scale share 0 to 1 s, the interval reaches
    // to 1.5 s, the first callback sits at 1.5 s and the Y move fills 1.5 to 2.5 s. InsertCallback
    // takes a time counted from the start of the sequence, so the last call in the chain is the
    // first to fire.
    seq->Append(first)
        .Join(Tweens::Scale(t, 3, 1)->SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Append(Tweens::MoveAxis(t, Axis::Y, 4, 1)->SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { calls.push_back("at 0.25"); });
    seq->OnComplete([&] { calls.push_back("done"); });
    EXPECT_EQ(seq->duration(), 2.5f);
    EXPECT_EQ(TweenManager::Count(), 1u);  // the sequence drives its tweens

    RunFor(0.5f);
    EXPECT_NEAR(t->position().x, 1, kTol);
    EXPECT_NEAR(t->localScale().x, 2, kTol);
    // Now at 1.5 s, the seam: X has arrived, the callback there has fired and the Y move still
    // stands at 0.
    RunFor(1.0f);
    EXPECT_NEAR(t->position().x, 2, kTol);
    EXPECT_NEAR(t->position().y, 0, kTol);
    EXPECT_THAT(calls, ElementsAre("at 0.25", "after interval"));
    RunFor(0.5f);
    EXPECT_NEAR(t->position().y, 2, kTol);
    RunFor(1.0f);
    EXPECT_NEAR(t->position().y, 4, kTol);
    EXPECT_THAT(calls, ElementsAre("at 0.25", "after interval", "done"));
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(first->IsActive());  // its tweens end with it
}

TEST_F(Tweening, SequenceGoesOnPastATweenWhoseTargetIsDestroyed) {
    Transform* t = MakeTransform();
    float value = -1;
    int killed = 0;
    auto seq = Tweens::MakeSequence();
    auto move = Tweens::Move(t, {1, 0, 0}, 1);
    seq->Append(move).Append(Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear)->OnKill([&] {
        ++killed;
    }));
    RunFor(0.5f);
    // Half way through the move's own second on the timeline.
    DestroyImmediate(t->gameObject());
    // Now at 1.5 s. The value is 0.5 because the dead tween keeps its second; had its remaining
    // time been cut out, the second tween would be finished by now.
    RunFor(1.0f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    // Killing the sequence kills the tweens in it, each with its own OnKill, and the value stays
    // where it was.
    seq->Kill();
    EXPECT_EQ(killed, 1);
    RunFor(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(Tweening, LoopingSequenceRewindsItsTweensAndRepeatsItsCallbacks) {
    float value = -1;
    int calls = 0;
    auto seq = Tweens::MakeSequence();
    seq->Append(Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; });
    seq->SetLoops(3, LoopType::Restart);
    // One loop lasts 1 s with the callback at its very end. At 1.25 s it has fired once and the
    // float has been rewound to 0.25; at 3.25 s all three loops are over, and the last one's
    // callback must not be lost though the sequence ends at the same moment.
    RunFor(1.25f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_EQ(calls, 1);
    RunFor(2);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(value, 1, 1e-3f);

    Runtime::ResetAll();
    auto yoyo = Tweens::MakeSequence();
    yoyo->Append(Tweens::Float(0, 1, 1, [&](float v) { value = v; })->SetEase(Ease::Linear));
    yoyo->SetLoops(-1, LoopType::Yoyo);
    // Backwards in the second loop gives 0.75 at 1.25 s; forwards again in the third gives 0.25 at
    // 2.25 s.
    RunFor(1.25f);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    RunFor(1.0f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
}

TEST_F(Tweening, PunchesAndShakesSwingAndComeBackToTheStart) {
    // A fixed seed makes the shakes the same in every run, so the check that the object is off its
    // start cannot pass or fail by chance.
    Random::InitState(7);
    Transform* punched = MakeTransform("punched");
    Transform* shaken = MakeTransform("shaken");
    Transform* turned = MakeTransform("turned");
    punched->SetLocalScale(glm::vec3(2));
    Tweens::PunchScale(punched, glm::vec3(1), 1, 2, 0.5f);
    Tweens::ShakePosition(shaken, 1, {1, 1, 1}, 10);
    Tweens::ShakeRotation(turned, 1, {0, 30, 0}, 10);
    RunFor(0.25f);
    // One swing out at a quarter: the punch at three quarters of its strength.
    EXPECT_NEAR(punched->localScale().x, 2.75f, 1e-3f);
    RunFor(0.5f);
    EXPECT_NEAR(punched->localScale().x, 2 - 0.25f * 0.5f, 1e-3f);  // a swing back, halved by elasticity
    EXPECT_NE(shaken->localPosition(), glm::vec3(0));
    // Past the end at 1.25 s. Scale and position must be back exactly, not nearly, or repeated
    // punches and shakes would let an object drift.
    RunFor(0.5f);
    EXPECT_EQ(punched->localScale(), glm::vec3(2));
    EXPECT_EQ(shaken->localPosition(), glm::vec3(0));
    EXPECT_NEAR(glm::angle(turned->localRotation()), 0, 1e-3f);
}

TEST_F(Tweening, JumpPathLookAtAndRotationModes) {
    Transform* jumper = MakeTransform("jumper");
    Tweens::Jump(jumper, {4, 0, 0}, 2, 1, 1);
    Transform* walker = MakeTransform("walker");
    // The route is 3 m and then 1 m. Progress is measured along its length, so half the time is 2
    // m, still on the first leg; sharing the time equally between the points would already put the
    // walker at x = 3.
    Tweens::Path(walker, {{3, 0, 0}, {3, 0, 1}}, 1)->SetEase(Ease::Linear);
    Transform* looker = MakeTransform("looker");
    Tweens::LookAt(looker, {5, 0, 0}, 1);
    Transform* literal = MakeTransform("literal");
    Tweens::Rotate(literal, {0, 720, 0}, 1, RotateMode::Literal)->SetEase(Ease::Linear);
    Transform* shortest = MakeTransform("shortest");
    Tweens::Rotate(shortest, {0, 720, 0}, 1)->SetEase(Ease::Linear);

    RunFor(0.5f);
    EXPECT_NEAR(jumper->position().x, 2, kTol);
    EXPECT_NEAR(jumper->position().y, 2, kTol);  // the top of the one hop
    EXPECT_NEAR(walker->position().x, 2, kTol);  // half of the 4 m route
    EXPECT_NEAR(walker->position().z, 0, kTol);
    RunFor(0.25f);
    // Compares directions, since angles that differ by whole turns describe the same pose.
    EXPECT_NEAR(glm::dot(literal->forward(), glm::vec3(0, 0, 1)), -1, 1e-3f);  // 540 degrees: facing back
    EXPECT_NEAR(glm::angle(shortest->rotation()), 0, 1e-3f);  // 720 is where it stands

    RunFor(0.25f);
    EXPECT_NEAR(walker->position().z, 1, kTol);
    EXPECT_NEAR(jumper->position().y, 0, kTol);
    EXPECT_NEAR(glm::dot(looker->forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
}

// A world move sets its point through the parent's pose: whatever happens to the parent half way
// (or above it), the object stays on its world line.
TEST_F(Tweening, AWorldMoveFollowsItsLineWhateverItsParentDoes) {
    struct Case {
        const char* what;
        std::function<void(Transform* parent, Transform* grandparent, Transform* mover)> change;
    };
    // Every change is made at half time, when the tween already runs, so a local end point worked
    // out at the start would send the object off its line.
    const Case cases[] = {
        {"stands still", [](Transform*, Transform*, Transform*) {}},
        {"moves", [](Transform* p, Transform*, Transform*) { p->SetPosition({0, 5, -3}); }},
        {"turns", [](Transform* p, Transform*, Transform*) { p->SetEulerAngles({0, 90, 30}); }},
        {"is scaled from above", [](Transform*, Transform* g, Transform*) { g->SetLocalScale({2, 3, 0.5f}); }},
        {"is changed for another",
         [](Transform*, Transform*, Transform* m) {
             Transform* other = MakeTransform("other");
             other->SetPosition({-4, 2, 7});
             other->SetLocalScale(glm::vec3(2));
             m->SetParent(other);
         }},
        {"is left", [](Transform*, Transform*, Transform* m) { m->SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* grandparent = MakeTransform("grandparent");
        Transform* parent = MakeTransform("parent");
        parent->SetParent(grandparent);
        parent->SetPosition({1, 0, 0});
        Transform* mover = MakeTransform("mover");
        // With false the mover keeps its local position of zero and so starts at the parent's
        // place, (1, 0, 0), which is the start of the line checked below.
        mover->SetParent(parent, false);
        Tweens::Move(mover, {9, 0, 8}, 1)->SetEase(Ease::Linear);
        RunFor(0.5f);
        c.change(parent, grandparent, mover);
        // The tween is at 0.5 s here, and the two steps of 0.25 s bring it to these shares of its
        // one second. At 0.75 the line is at (7, 0, 6).
        for (const float at : {0.75f, 1.0f}) {
            RunFor(0.25f);
            const glm::vec3 line = glm::mix(glm::vec3(1, 0, 0), glm::vec3(9, 0, 8), at);
            EXPECT_NEAR(glm::distance(mover->position(), line), 0, 1e-4f) << "at " << at;
        }
        Destroy(grandparent->gameObject());
        Runtime::Frame(1.0f / 60);
    }
}

TEST_F(Tweening, AxisMovesAlongDifferentAxesCombine) {
    Transform* t = MakeTransform();
    // Two tweens on one transform at the same time: each may write its own axis alone. If one
    // wrote the whole position, it would undo the other's part.
    Tweens::MoveAxis(t, Axis::X, 2, 1, /*local=*/true)->SetEase(Ease::Linear);
    Tweens::MoveAxis(t, Axis::Z, -2, 1, /*local=*/true)->SetEase(Ease::Linear);
    RunFor(1);
    EXPECT_EQ(t->localPosition(), glm::vec3(2, 0, -2));
}

TEST_F(Tweening, CallbacksMayStartAndKillTweensWhileTweensRun) {
    float second = -1;
    // Declared outside the callback so that the handle can be asked after the callback has
    // returned.
    TweenHandle follow;
    auto first = Tweens::Float(0, 1, 0.5f, [](float) {})->OnComplete([&] {
        follow = Tweens::Float(0, 1, 1, [&](float v) { second = v; })->SetEase(Ease::Linear);
    });
    // The delay lets the first tween finish at 0.5 s and start `follow` before this one begins.
    // With the default ease its value passes 0.1 about 0.1 s after the delay, when `follow` is far
    // from done, so `follow` can only be inactive because it was killed. KillAll also takes the
    // tween whose setter is running at that moment.
    auto killer = Tweens::Float(0, 1, 2, [&](float v) {
        if (v > 0.1f) TweenManager::KillAll();
    })->SetDelay(0.6f);
    RunFor(0.5f);
    EXPECT_FALSE(first->IsActive());
    ASSERT_TRUE(follow);
    RunFor(0.5f);
    EXPECT_FALSE(follow->IsActive());  // killed by the other tween's callback
    EXPECT_FALSE(killer->IsActive());
}

}  // namespace
}  // namespace wm::test
