/*
 * Builds small scenes of Recorder components, runs whole frames, and compares the journal of
 * callbacks, with entries such as "a.Update", against the exact order expected. Hooks on a
 * Recorder run inside a named callback, which is how the tests change the scene in the middle of a
 * frame. Creation, SetActive and DestroyImmediate act at once, while Destroy takes effect at the
 * end of a frame, so where Frames is called decides what an expectation sees. Later tests cover
 * finds by type, messages, transforms, Instantiate and Event. Table tests reset the world for each
 * case, since the journal and the objects would otherwise carry over.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/ObjectSerializer.h"
#include "support/Recorder.h"

namespace wm::test {
namespace {

using ObjectModel = EngineFixture;
using ::testing::ElementsAre;

// Returns the component rather than its object; a null parent makes a root. On an active object
// Awake and OnEnable have already run when this returns, so a hook set on the result is too late
// for those two callbacks.
Recorder* Make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Recorder>();
}

// One handle is to the component and one to its object, because destroying the object must empty
// both.
TEST_F(ObjectModel, RefReadsAbsentOnceItsTargetIsDestroyedAtEndOfFrame) {
    Recorder* r = Make("a");
    Ref<Recorder> component(r);
    Ref<GameObject> object(r->gameObject());
    Destroy(r->gameObject());
    EXPECT_NE(object, nullptr) << "Destroy waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component, nullptr);
    // A new object reusing the slot must not revive the old handle.
    Make("b");
    EXPECT_EQ(object, nullptr);
}

TEST_F(ObjectModel, LifecycleOrderForObjectsMadeDuringAFrame) {
    Recorder* a = Make("a");
    a->hooks["Update"] = [](Recorder* self) {
        // The hook runs in both frames, and the frame count limits it to making b once, in the
        // first.
        if (Time::frameCount() == 1) Make("b");
        (void)self;
    };
    Frames(2);
    // b wakes inside a's first Update, but its Start waits for the second frame, and it gets no
    // LateUpdate in the frame that made it. From then on each phase finishes for both objects
    // before the next phase begins.
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable",
                                       "a.LateUpdate", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                       "b.LateUpdate"));
}

TEST_F(ObjectModel, DestroyImmediateDuringUpdateSkipsTheVictimWithoutCrashing) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Ref<Recorder> victim(b);
    // The hook runs again in the second frame, when b is already gone. Capturing a Ref instead of
    // the raw pointer lets the check see that and skip a second destroy.
    a->hooks["Update"] = [victim](Recorder*) {
        if (victim) DestroyImmediate(victim->gameObject());
    };
    Frames(2);
    EXPECT_EQ(victim, nullptr);
    EXPECT_THAT(Only("Update"), ElementsAre("a.Update", "a.Update"));
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("b.OnDestroy"));
}

TEST_F(ObjectModel, DestroyedObjectStillUpdatesUntilTheEndOfItsFrameThenNever) {
    Recorder* a = Make("a");
    Make("b");
    a->hooks["Update"] = [](Recorder* self) { Destroy(self->gameObject()); };
    Frames(3);
    // Three frames give four entries: a and b in the first, then b alone in the other two, because
    // a is destroyed when the first frame ends.
    EXPECT_THAT(Only("Update"), ElementsAre("a.Update", "b.Update", "b.Update", "b.Update"));
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("a.OnDestroy"));
}

TEST_F(ObjectModel, CallbacksThatChangeStateMidCallback) {
    struct Case {
        const char* name;
        const char* hookOn;
        // Runs inside the callback named by hookOn, on the only Recorder in the scene; expected is
        // the whole journal after two frames.
        std::function<void(Recorder*)> hook;
        std::vector<std::string> expected;
    };
    // The expected lists show which calls a change still lets through. Destroy called in Start
    // leaves Update and LateUpdate of that frame in place, while DestroyImmediate in Update
    // removes the LateUpdate. The 0.02 delay outlasts the first frame and has run out by the end
    // of the second, hence two pairs of Update and LateUpdate before OnDisable.
    const Case cases[] = {
        {"deactivate in Awake skips OnEnable and Start", "Awake",
         [](Recorder* r) { r->gameObject()->SetActive(false); }, {"x.Awake"}},
        {"disable in OnEnable disables at once", "OnEnable", [](Recorder* r) { r->SetEnabled(false); },
         {"x.Awake", "x.OnEnable", "x.OnDisable"}},
        {"destroy in Start ends after the frame", "Start", [](Recorder* r) { Destroy(r->gameObject()); },
         {"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate", "x.OnDisable", "x.OnDestroy"}},
        {"destroy now in Update stops the frame's later calls", "Update",
         [](Recorder* r) { DestroyImmediate(r->gameObject()); },
         {"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.OnDisable", "x.OnDestroy"}},
        {"destroy in Awake never starts nor updates", "Awake", [](Recorder* r) { Destroy(r->gameObject()); },
         {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}},
        {"destroying the component in Awake never starts it", "Awake", [](Recorder* r) { Destroy(r); },
         {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}},
        {"destroy with a delay in Awake still starts", "Awake",
         [](Recorder* r) { Destroy(r->gameObject(), 0.02f); },
         {"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate", "x.Update", "x.LateUpdate",
          "x.OnDisable", "x.OnDestroy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetAll();
        // Cleared after the reset, so that anything recorded while the previous case's object goes
        // away is not counted in this case.
        Journal().clear();
        auto* go = GameObject::Create("x");
        World::HoldAwake();  // so the hook is in place before Awake
        auto* r = go->AddComponent<Recorder>();
        r->hooks[c.hookOn] = c.hook;
        // Awake runs no earlier than here, with the hook already stored. Without the hold,
        // AddComponent would run Awake and OnEnable before the hook could be set, and the cases
        // hooked on those two would test nothing.
        World::ReleaseAwake();
        Frames(2);
        EXPECT_EQ(Journal(), c.expected);
    }
}

// An update earlier in the frame that enables, disables, activates or deactivates a later
// behaviour decides whether that behaviour updates in the same frame.
TEST_F(ObjectModel, ChangesMadeByAnEarlierUpdateDecideWhoUpdatesLaterInTheFrame) {
    struct Case {
        const char* name;
        std::function<void(Recorder* b)> before;  // before the first frame counted
        std::function<void(Recorder* b)> inUpdate;  // by a, in its first counted update
        std::vector<std::string> expected;        // two frames of updates
    };
    // The scene is a, then b, with c as a child of b. Disabling b stops only b, so c still updates
    // and the result is a, c, a, c. Deactivating b's object takes c with it, leaving a, a. Changes
    // that turn b on again take effect in the same frame, because b's turn comes after a's.
    const Case cases[] = {
        {"disabled", nullptr, [](Recorder* b) { b->SetEnabled(false); }, {"a", "c", "a", "c"}},
        {"deactivated with its child", nullptr, [](Recorder* b) { b->gameObject()->SetActive(false); },
         {"a", "a"}},
        {"enabled again", [](Recorder* b) { b->SetEnabled(false); }, [](Recorder* b) { b->SetEnabled(true); },
         {"a", "b", "c", "a", "b", "c"}},
        {"reactivated with its child", [](Recorder* b) { b->gameObject()->SetActive(false); },
         [](Recorder* b) { b->gameObject()->SetActive(true); }, {"a", "b", "c", "a", "b", "c"}},
        {"disabled while its destruction waits for the frame's end", nullptr,
         [](Recorder* b) { Destroy(b), b->SetEnabled(false); }, {"a", "c", "a", "c"}},
        {"its child moved under an inactive object", nullptr,
         [](Recorder* b) {
             // c becomes inactive only through its new parent; nothing is set on c itself. b keeps
             // updating, since it has merely lost a child.
             GameObject* shelf = GameObject::Create("shelf");
             shelf->SetActive(false);
             b->transform()->GetChild(0)->SetParent(shelf->transform());
         },
         {"a", "b", "a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetAll();
        Recorder* a = Make("a");
        Recorder* b = Make("b");
        Make("c", b->transform());
        // One uncounted frame gets every Start out of the way, so the change under test meets
        // behaviours that are already running.
        Frames(1);
        // Cases without a preparation hold an empty std::function, and calling one would throw.
        if (c.before) c.before(b);
        bool done = false;
        // The hook captures locals of this iteration by reference, so frames may run only while
        // they are in scope.
        a->hooks["Update"] = [&](Recorder*) {
            // The flag limits the change to a's first counted update; the second frame then shows
            // the settled state.
            if (!done) done = true, c.inUpdate(b);
        };
        Journal().clear();
        Frames(2);
        std::vector<std::string> updated;
        // Keeps the part before the dot, so "a.Update" becomes "a".
        for (const std::string& entry : Only("Update")) updated.push_back(entry.substr(0, entry.find('.')));
        EXPECT_EQ(updated, c.expected);
    }
}

// The child is never destroyed by name: it goes with its parent, and its OnDestroy follows the
// parent's. The object with a delay of 1 outlives both frames, so it starts and has no OnDestroy
// entry yet.
TEST_F(ObjectModel, ObjectsDestroyedBeforeTheirFirstFrameNeverStartTheirChildrenNeither) {
    Recorder* parent = Make("p");
    Make("c", parent->transform());
    Recorder* later = Make("later");
    Destroy(parent->gameObject());
    Destroy(later->gameObject(), 1);
    Frames(2);
    EXPECT_THAT(Only("Start"), ElementsAre("later.Start"));
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("p.OnDestroy", "c.OnDestroy"));
}

TEST_F(ObjectModel, DeactivatingAParentDisablesChildrenAndReactivationEnablesThem) {
    Recorder* parent = Make("p");
    Make("c", parent->transform());
    // Drops the Awake and OnEnable entries from creation. No frame runs afterwards, so the entries
    // compared below come from the SetActive calls themselves, parent before child in both
    // directions.
    Journal().clear();
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"));
}

TEST_F(ObjectModel, ComponentsAddedAndRemovedAtRunTime) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Recorder>(), r);
    // Destroys the component alone. The object stays, which is why it can still be asked for the
    // component after the frame.
    Destroy(r);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Removed before its first frame, it never started.
    EXPECT_THAT(Journal(), ElementsAre("x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"));
}

// The two lookups by name differ as well: Find passes over an inactive object, while FindByPath
// returns it.
TEST_F(ObjectModel, FindByTypeUsesActiveObjectsUnlessAskedForInactive) {
    Recorder* a = Make("a");
    a->gameObject()->SetActive(false);
    EXPECT_EQ(World::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Recorder>(true), a);
    EXPECT_EQ(World::FindObjectOfType<MonoBehaviour>(true), a) << "found through a base class";
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(World::FindByPath("a"), a->gameObject());
}

// Asks through the base type and keeps only the Recorders. The names are sorted because the tests
// compare which objects are found, not the order in which they come.
std::vector<std::string> NamesFound(bool includeInactive) {
    std::vector<std::string> names;
    for (MonoBehaviour* m : World::FindObjectsOfType<MonoBehaviour>(includeInactive))
        if (dynamic_cast<Recorder*>(m)) names.push_back(m->gameObject()->name());
    std::sort(names.begin(), names.end());
    return names;
}

// Finds are asked again and again in a frame; each change in between must show in the next
// answer, through the exact type and through a base type, active only or all.
TEST_F(ObjectModel, FindByTypeSeesEveryChangeSinceItsLastAnswer) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> active, all;
    };
    // Looks the object up when the change is applied, not when the table is built, since each case
    // resets the world and makes new objects. It must also reach c, which is inactive.
    const auto object = [](const char* name) { return World::FindByPath(name); };
    // In the starting scene a is a child of p, b stands alone and c is inactive. Deactivating p
    // therefore hides a too, leaving b. A component given to Destroy disappears from the answers
    // at once, with no frame run in between. A disabled behaviour is still found, because only the
    // activity of its object counts.
    const std::vector<Case> cases = {
        {"nothing", [] {}, {"a", "b", "p"}, {"a", "b", "c", "p"}},
        {"a parent deactivated", [&] { object("p")->SetActive(false); }, {"b"}, {"a", "b", "c", "p"}},
        {"an inactive object activated", [&] { object("c")->SetActive(true); }, {"a", "b", "c", "p"},
         {"a", "b", "c", "p"}},
        {"a component destroyed", [&] { Destroy(object("b")->GetComponent<Recorder>()); }, {"a", "p"},
         {"a", "c", "p"}},
        {"an object destroyed at once", [&] { DestroyImmediate(object("p")); }, {"b"}, {"b", "c"}},
        {"a component added", [&] { GameObject::Create("d")->AddComponent<Recorder>(); }, {"a", "b", "d", "p"},
         {"a", "b", "c", "d", "p"}},
        {"a child moved under an inactive object",
         [&] { object("p/a")->transform()->SetParent(object("c")->transform()); }, {"b", "p"},
         {"a", "b", "c", "p"}},
        {"a behaviour disabled", [&] { object("b")->GetComponent<Recorder>()->SetEnabled(false); },
         {"a", "b", "p"}, {"a", "b", "c", "p"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        World::Reset();
        Recorder* p = Make("p");
        Make("a", p->transform());
        Make("b");
        Make("c")->gameObject()->SetActive(false);
        // These checks also ask every kind of question once before the change, so an answer kept
        // from here would show up as stale below.
        ASSERT_THAT(NamesFound(false), ElementsAre("a", "b", "p"));
        ASSERT_THAT(NamesFound(true), ElementsAre("a", "b", "c", "p"));
        ASSERT_NE(World::FindObjectOfType<Recorder>(), nullptr);
        c.apply();
        EXPECT_EQ(NamesFound(false), c.active);
        EXPECT_EQ(NamesFound(true), c.all);
        std::vector<std::string> exact;
        for (Recorder* r : World::FindObjectsOfType<Recorder>()) exact.push_back(r->gameObject()->name());
        std::sort(exact.begin(), exact.end());
        EXPECT_EQ(exact, c.active) << "through the exact type";
    }
}

TEST_F(ObjectModel, MessagesReachEveryComponentWithTheMethod) {
    Recorder* parent = Make("p");
    Make("c", parent->transform());
    // Broadcasting reaches the object and its child, while SendMessage stays on the object itself.
    // The argument 3 appears in the journal as part of the entry, "Count3".
    parent->gameObject()->BroadcastMessage("Count", 3);
    parent->gameObject()->SendMessage("Ping");
    parent->gameObject()->SendMessage("NoSuchMethod");  // logged, ignored
    EXPECT_THAT(Only("Count3"), ElementsAre("p.Count3", "c.Count3"));
    EXPECT_THAT(Only("Ping"), ElementsAre("p.Ping"));
}

TEST_F(ObjectModel, ReparentingKeepsTheWorldPoseUnlessTold) {
    auto* parent = GameObject::Create("p")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    auto* child = GameObject::Create("c")->transform();
    child->SetPosition({10, 0, 5});
    child->SetParent(parent);
    EXPECT_NEAR(glm::distance(child->position(), glm::vec3(10, 0, 5)), 0, 1e-4);
    // The child lies 5 along world +Z from the parent. A yaw of 90 turns the parent's forward to
    // +X and its right to -Z, so that offset is -5 along the parent's right.
    EXPECT_NEAR(glm::distance(child->localPosition(), glm::vec3(-5, 0, 0)), 0, 1e-4);
    // With false the local position is kept instead, so (-5, 0, 0) becomes the world position once
    // there is no parent.
    child->SetParent(nullptr, false);
    EXPECT_NEAR(glm::distance(child->position(), glm::vec3(-5, 0, 0)), 0, 1e-4);
}

TEST_F(ObjectModel, EulerAnglesApplyZThenXThenY) {
    auto* t = GameObject::Create("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(glm::distance(t->forward(), glm::vec3(1, 0, 0)), 0, 1e-5) << "yaw right turns forward to +X";
    t->SetEulerAngles({30, 0, 0});
    EXPECT_LT(t->forward().y, 0) << "positive pitch looks down";
    // Three unequal angles, none zero, check that eulerAngles undoes the rotations in the order
    // SetEulerAngles applied them.
    t->SetEulerAngles({10, 20, 30});
    const glm::vec3 e = t->eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST_F(ObjectModel, InstantiateCopiesFieldsAndPointsInnerReferencesIntoTheCopy) {
    Recorder* root = Make("root");
    Recorder* child = Make("child", root->transform());
    Recorder* outside = Make("outside");
    // One reference points inside the copied tree and one outside it. The copy of the first must
    // lead to the copied child, and the copy of the second must still lead to the original outside
    // object.
    root->other = child->gameObject();
    child->other = outside->gameObject();
    root->number = 7;
    GameObject* copy = Instantiate(root->gameObject());
    auto* copyRoot = copy->GetComponent<Recorder>();
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(copyRoot->number, 7);
    EXPECT_EQ(copyRoot->other.get(), copy->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<Recorder>()->other.get(), outside->gameObject());
}

TEST_F(ObjectModel, EventJoinsAndLeavesDuringARaiseCountFromTheNextRaise) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first subscriber, which captures it by reference: the id is known only
    // once the second handler has subscribed, and is read when the event is raised.
    int second = 0;
    event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            event.Unsubscribe(second);
            event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
        }
    });
    second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    // During the first raise the second handler still runs although it has just been removed, and
    // the late one waits. The second raise shows both changes: "first2", then "late2".
    EXPECT_THAT(calls, ElementsAre("first1", "second1", "first2", "late2"));
}

TEST_F(ObjectModel, EventSkipsSubscribersWhoseOwnerIsGone) {
    Event<> event;
    Recorder* r = Make("a");
    int calls = 0;
    // The Recorder passed along is the owner. Once it is destroyed the handler is not called, and
    // after the raise the event reports no subscribers.
    event.Subscribe([&] { ++calls; }, r);
    DestroyImmediate(r->gameObject());
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace wm::test
