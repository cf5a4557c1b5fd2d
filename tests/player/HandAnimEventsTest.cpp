// The hand-event relay: every clip event name reaches the running chapter's controller when
// that chapter takes it, and no other.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "lowmem/ReferenceManagerLED.h"
#include "player/HandAnimEvents.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These values pick which controllers Scene creates and also key the expected and collected logs.
// The table-driven test below runs each row of the table against each of the five alone, calls the
// relay by event name, then compares what was logged with the row. In a failure trace they print
// as numbers, House as 0 through Night as 4.
enum Ctl { House, LowMem, Shop, Hospital, Night };

// The night's manager passes hand events on to the running level's script: this one records them.
class LevelScript : public MonoBehaviour {
    WM_COMPONENT(LevelScript, MonoBehaviour)
public:
    // The two names are bound as text, because events in this test travel by name. The key must
    // match the method's spelling exactly.
    static void BindMethods(MethodTable& t) {
        t.Add("OnThrowObject", &LevelScript::OnThrowObject);
        t.Add("OnAnimationEvent", &LevelScript::OnAnimationEvent);
    }
    void OnThrowObject() { heard.emplace_back("OnThrowObject"); }
    // The argument is written into the entry, so the test can tell event 0 from event 1 and not
    // merely that some numbered event came.
    void OnAnimationEvent(int id) { heard.push_back("OnAnimationEvent(" + std::to_string(id) + ")"); }
    std::vector<std::string> heard;
};
using Heard = std::map<Ctl, std::vector<std::string>>;

class HandEvents : public EngineFixture {
protected:
    // Puts the listed controllers in the scene, then a hands object with the relay.
    void Scene(const std::set<Ctl>& present) {
        // Controllers not in the set keep whatever pointer they had, so a second call in one test
        // needs Forget first.
        if (present.count(House)) house = GameObject::Create("House")->AddComponent<ReferenceManager>();
        if (present.count(LowMem)) lowMem = GameObject::Create("LowMem")->AddComponent<led::ReferenceManagerLED>();
        if (present.count(Shop)) shop = GameObject::Create("Shop")->AddComponent<ReferenceManager_Shoping>();
        if (present.count(Hospital)) hospital = GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
        if (present.count(Night)) {
            night = GameObject::Create("Night")->AddComponent<NC_LevelManager>();
            // The manager holds no log of its own here. What the night hears is read from the
            // script on its current level, so both the level object and the script must be in
            // place before an event is sent.
            night->current_level_obj = GameObject::Create("Level1");
            nightScript = night->current_level_obj->AddComponent<LevelScript>();
        }
        // The hands come last, so the relay is added to a scene where the requested controllers
        // already exist.
        hands = GameObject::Create("Hands");
        hands->AddComponent<HandAnimEvents>();
    }
    // Clears the controller pointers after a runtime reset. Scene assigns just the ones it
    // creates, and Collected reads every recording pointer that is not null, so a leftover from
    // the previous pass would be read after its object had gone. The hands pointer needs no
    // clearing because Scene always sets it anew.
    void Forget() {
        house = nullptr;
        lowMem = nullptr;
        shop = nullptr;
        hospital = nullptr;
        night = nullptr;
        nightScript = nullptr;
    }
    Heard Collected() const {
        // A controller that heard nothing gets no key at all. The result can then be compared
        // directly with a table row, which simply leaves silent controllers out. The house is not
        // gathered, since it acts on events and keeps no log that is read here.
        Heard h;
        if (lowMem && !lowMem->heard.empty()) h[LowMem] = lowMem->heard;
        if (shop && !shop->heard.empty()) h[Shop] = shop->heard;
        if (hospital && !hospital->heard.empty()) h[Hospital] = hospital->heard;
        if (nightScript && !nightScript->heard.empty()) h[Night] = nightScript->heard;
        return h;
    }

    ReferenceManager* house = nullptr;
    led::ReferenceManagerLED* lowMem = nullptr;
    ReferenceManager_Shoping* shop = nullptr;
    ReferenceManager_Hospital* hospital = nullptr;
    NC_LevelManager* night = nullptr;
    LevelScript* nightScript = nullptr;
    GameObject* hands = nullptr;
};

// One row says what a single clip event becomes. The name heard may differ from the name sent:
// OnBartending stays OnBartending for LowMem but arrives at the hospital as OnHandEvent.
struct Route {
    const char* event;
    Heard heard;  // what each controller hears when its chapter runs alone
};

// The whole table. The house acts on every hand event it takes; its chore tests check
// what each does.
const std::vector<Route>& Table() {
    // Built once and handed out by reference, since two tests walk it. An empty map does not mean
    // the event is unknown: it must still be callable, but none of the four recording controllers
    // may log it.
    static const std::vector<Route> table = {
        {"OnThrowObject", {{LowMem, {"OnThrowObject"}}, {Night, {"OnThrowObject"}}}},
        {"OnBartending", {{LowMem, {"OnBartending"}}, {Hospital, {"OnHandEvent"}}}},
        {"OnBartendingEnd", {}},
        {"OnPickingUp", {{LowMem, {"OnPickingUp"}}, {Hospital, {"OnPickingUp"}}}},
        {"OnCerilacPickup", {}},
        {"OnCerilacFeed", {}},
        {"OnPoopPickedUp", {}},
        {"OnPoopPickedUpEnd", {}},
        {"OnToaserAnimEnd", {}},
        {"OnPlateSoapFinish", {{Night, {"OnAnimationEvent(1)"}}}},
        {"OnPlateSoapPick", {{Night, {"OnAnimationEvent(0)"}}}},
        {"OnEFFinish", {{LowMem, {"OnEFFinishEvent"}}}},
        {"OnPramPicking", {}},
        {"OnBusAnimEnd", {}},
        {"OnToothPasteShowEvent", {{Night, {"OnAnimationEvent(0)"}}}},
        {"OnToothPasteCompleteEvent", {{Night, {"OnAnimationEvent(1)"}}}},
        {"OnAtmRecipt", {{Shop, {"OnAtmRecipt"}}}},
        {"OnAtmReciptLeft", {{Shop, {"OnAtmReciptLeft"}}}},
        {"OnBillFinished", {{Shop, {"OnBillFinished"}}}},
        {"OnToyGiven", {{Hospital, {"OnToyGiven"}}}},
        {"OnToyPickedup", {{Hospital, {"OnToyPickedup"}}}},
        {"OnInjectionStart", {{Hospital, {"OnInjectionStart"}}}},
        {"OnInjectionEnd", {{Hospital, {"OnInjectionEnd"}}}},
        {"OnCheckupEnd", {{Hospital, {"OnCheckupEnd"}}}},
        {"OnGivingDrops", {{Hospital, {"OnGivingDrops"}}}},
        {"OnReciptEnd", {{Hospital, {"OnReciptEnd"}}}},
        {"OnKidSit", {{Hospital, {"OnKidSit"}}}},
        {"OnGivingDropsEnd", {{Hospital, {"OnGivingDropsEnd"}}}},
        {"OnSlipPicked", {{Hospital, {"OnSlipPicked"}}}},
        {"OnSlipPutted", {{Hospital, {"OnSlipPutted"}}}},
        {"OnDrToyPick", {{Hospital, {"OnDrToyPick"}}}},
        {"OnDrToyPut", {{Hospital, {"OnDrToyPut"}}}},
        {"OnBabyRotateUp", {{Hospital, {"OnBabyRotateUp"}}}},
        {"OnBabyRotateDown", {{Hospital, {"OnBabyRotateDown"}}}},
        {"OnrotationEnd", {{Hospital, {"OnrotationEnd"}}}},
        {"OnStethoStart", {{Hospital, {"OnStethoStart"}}}},
        {"OnStethoFinsih", {{Hospital, {"OnStethoFinsih"}}}},
        {"OnStanded", {{Hospital, {"OnStanded"}}}},
        {"OnTorchPicked", {{Hospital, {"OnTorchPicked"}}}},
        {"OnEyeChecked", {{Hospital, {"OnEyeChecked"}}}},
        {"OnBabyDownStart", {{Hospital, {"OnBabyDownStart"}}}},
        {"OnLayDown", {{Hospital, {"OnLayDown"}}}},
    };
    return table;
}

TEST_F(HandEvents, EveryEventNameReachesTheRunningChapterOnly) {
    for (const Route& r : Table()) {
        // The controllers run one at a time, so an event with two takers, such as OnThrowObject,
        // is checked separately for LowMem and for Night.
        for (Ctl running : {House, LowMem, Shop, Hospital, Night}) {
            SCOPED_TRACE(std::string(r.event) + " with controller " + std::to_string(running));
            // The order matters: the old scene is dropped first, then the pointers into it, then
            // the new scene is built. Logs also start empty this way, so one event's entries
            // cannot leak into the next pass.
            Runtime::ResetAll();
            Forget();
            Scene({running});
            // The result is true when the relay has a method of that name, even if the running
            // controller ignores it. The argument 5 is a decoy: OnPlateSoapFinish must still give
            // the night OnAnimationEvent(1), so the number comes from the relay and not from the
            // caller.
            EXPECT_TRUE(hands->GetComponent<HandAnimEvents>()->CallByName(r.event, Arg(5)));
            Heard expected;
            // Narrows the row to the running controller. For OnThrowObject with Shop running the
            // lookup fails, expected stays empty, and any entry in the shop's log is an error.
            // House is in no row, so its passes check that the call is accepted and the other logs
            // stay empty.
            if (auto it = r.heard.find(running); it != r.heard.end()) expected.insert(*it);
            EXPECT_EQ(Collected(), expected);
        }
    }
}

TEST_F(HandEvents, TheNightsLevelManagerHearsItsNumberedEvent) {
    Scene({Night});
    // Here the caller's number does matter: 5 goes in and OnAnimationEvent(5) must come out,
    // unlike the named events whose numbers are fixed.
    hands->GetComponent<HandAnimEvents>()->CallByName("OnAnimationEventInvoked", Arg(5));
    EXPECT_EQ(Collected(), (Heard{{Night, {"OnAnimationEvent(5)"}}}));
}

TEST_F(HandEvents, HospitalPropEventsHideThenShow) {
    Scene({Hospital});
    // Gives each prop a known starting state, so that a later check proves a change and not a
    // default.
    auto prop = [](const char* name, bool active) {
        GameObject* g = GameObject::Create(name);
        g->SetActive(active);
        return g;
    };
    // Each prop starts in the state opposite to the one its first check expects. The right-hand
    // cotton is off and must come on, while the left one is on and must go off.
    hospital->cotton_dr_hand = prop("cotton", false);
    hospital->cotton_dr_hand_left = prop("cottonLeft", true);
    hospital->injection_room = prop("injRoom", true);
    hospital->injection_dr_hand = prop("inj", false);
    hospital->injection_dr_hand_left = prop("injLeft", false);
    hospital->flash_light = prop("flash", false);
    auto* relay = hands->GetComponent<HandAnimEvents>();

    relay->OnCottonMove();
    EXPECT_FALSE(hospital->cotton_dr_hand_left->activeSelf());
    EXPECT_TRUE(hospital->cotton_dr_hand->activeSelf());
    // This must run before OnInjectionMove. It switches on the left-hand injection, and the later
    // check that the prop is off would prove nothing if it had never been on.
    relay->OnInjectionPick();
    EXPECT_FALSE(hospital->injection_room->activeSelf());
    EXPECT_TRUE(hospital->injection_dr_hand_left->activeSelf());
    relay->OnInjectionMove();
    EXPECT_FALSE(hospital->injection_dr_hand_left->activeSelf());
    EXPECT_TRUE(hospital->injection_dr_hand->activeSelf());
    relay->EyeChecking();
    EXPECT_TRUE(hospital->flash_light->activeSelf());
    // These four events switch the props directly, so nothing may appear in the hospital's log.
    EXPECT_THAT(hospital->heard, IsEmpty());
}

TEST_F(HandEvents, WithoutControllersEveryEventDoesNothing) {
    Scene({});
    auto* relay = hands->GetComponent<HandAnimEvents>();
    // With no controller in the scene the calls must still find their methods and return true. The
    // default argument is used here, so events must also work when the clip supplies no value.
    for (const Route& r : Table()) EXPECT_TRUE(relay->CallByName(r.event)) << r.event;
    // These names have no row in the table, so they are listed by hand to cover the case without
    // controllers too.
    for (const char* e : {"OnCerilacPoured", "OnCottonMove", "OnInjectionPick", "OnInjectionMove", "EyeChecking"})
        EXPECT_TRUE(relay->CallByName(e)) << e;
    relay->OnAnimationEventInvoked(1);
}

TEST_F(HandEvents, AClipEventReachesTheHospitalByItsSpelling) {
    Scene({Hospital});
    // The animator sits on the same object as the relay, which is where its clip events look for
    // their receiver.
    auto* animator = hands->AddComponent<Animator>();
    // The event's function text is matched letter for letter with the bound name, so the odd
    // spelling has to be the same in the clip, the relay and the hospital. Correcting it in one
    // place would cut the link.
    animator->SetController(AnimatorController::Parse(Json::parse(R"({"name": "Doctor",
        "clips": [{"name": "Check", "length": 1, "events": [{"time": 0.5, "function": "OnStethoFinsih"}]}],
        "layers": [{"name": "Base", "states": [{"name": "Check", "clip": "Check"}]}]})")));
    // Forty frames at 1/60 s make about 0.67 s, past the event at 0.5 s but short of the clip's
    // end at 1 s. The event can therefore fire once, and the exact match below rejects a second
    // entry.
    Frames(40);
    EXPECT_THAT(hospital->heard, ElementsAre("OnStethoFinsih"));
}

}  // namespace
}  // namespace wm::test
