/*
 * Turns a contact with water particles into a timed wash of the object in hand.
 * OnParticleCollision claims the running chapter's controller through TakeContact, then
 * PlayWashProgress or its low-memory twin gives that controller a progress and a completion
 * callback. The first sets the blend of the item's material; the second clears the controller's
 * isWashing and lets the object's name select what follows. OnEnable rearms the object for another
 * wash.
 */
#include "chapters/house/WashObject.h"

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/TutorialManager.h"
#include "core/RunningChapter.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "lowmem/MsgArrayLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "player/GlowingMaterial_Setting.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(WashObject)

namespace {
using VC = VariableConstants;

constexpr int kBabyGlow = 2, kFeederGlow = 8, kCupGlow = 28, kPlateGlow = 35;

// Reaches the first two children at most; the object itself and later children are not touched
// here.
void BlendChildren(wm::GameObject& object, float blend) {
    wm::Transform* t = object.transform();
    for (int i = 0; i < 2 && i < t->childCount(); ++i) VC::SetMateraial(t->GetChild(i)->gameObject(), blend);
}

// Called again at each progress update of a cup or the plate up to 1, so the isPlaying test keeps
// a sound already running from being started anew.
void StartWashSound() {
    auto* sounds = SoundsManager::Instance();
    if (sounds && sounds->waterWashSound2 && !sounds->waterWashSound2->isPlaying()) sounds->waterWashSound2->Play();
}

void Stop(const wm::Ref<wm::AudioSource>& source) {
    if (source && source->isPlaying()) source->Stop();
}

void StopWashSound() {
    if (auto* sounds = SoundsManager::Instance()) Stop(sounds->waterWashSound2);
}

void StopLowMemoryWashSound() {
    if (auto* sounds = led::SoundsManagerLED::Instance()) Stop(sounds->waterWashSound2);
}

// The first point of the level's route shown again, glowing.
void ShowFirstPoint(const std::vector<wm::Ref<wm::GameObject>>& points) {
    // An empty route or an unset first entry leaves the scene as it is.
    if (points.empty() || !points[0]) return;
    points[0]->SetActive(true);
    if (auto* glow = points[0]->GetComponent<GlowingMaterial_Setting>()) glow->Add_Glowing();
}
}  // namespace

void WashObject::BindMethods(wm::MethodTable& t) {
    // Invoke finds its method by name, so these strings must match the ones used in
    // OnParticleCollision.
    t.Add("PlayWashProgress", &WashObject::PlayWashProgress);
    t.Add("PlayWashProgress2", &WashObject::PlayWashProgress2);
}

void WashObject::visit(wm::FieldVisitor& v) {
    v.field("isDone", isDone);
    v.field("isStartWashing", isStartWashing);
}

// Undoes what TakeContact did to this object, so the same twin can be washed each time it is
// shown. The controller's isWashed is not cleared here, and while it stays true a contact is still
// refused.
void WashObject::OnEnable() {
    if (auto* collider = GetComponent<wm::Collider>()) collider->SetEnabled(true);
    isDone = false;
    isStartWashing = false;
}

// A contact while the controller cannot take a wash is not one: the latch is set only when
// the wash starts, so the held item can still be washed after a pause.
template <class Controller>
bool WashObject::TakeContact(Controller& controller) {
    if (controller.isWashed || controller.isPaused || controller.isWashing) return false;
    isStartWashing = true;
    if (auto* collider = GetComponent<wm::Collider>()) collider->SetEnabled(false);
    // This flag belongs to the controller, not to the object, so a second WashObject touched
    // during this wash is refused by the test above until the completion clears it.
    controller.isWashing = true;
    return true;
}

void WashObject::OnParticleCollision(wm::GameObject*) {
    if (isStartWashing) return;
    if (auto* house = RunningChapter::As<ReferenceManager>()) {
        if (TakeContact(*house)) Invoke("PlayWashProgress", 0);
    } else if (led::ReferenceManagerLED* lowMemory = RunningChapter::As<led::ReferenceManagerLED>()) {
        if (TakeContact(*lowMemory)) Invoke("PlayWashProgress2", 0);
    } else {
        // With neither controller running, the latch is set all the same, so later particles
        // return at the first test until OnEnable clears it.
        isStartWashing = true;
    }
}

void WashObject::PlayWashProgress() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // The callbacks may run after this object is gone, so they hold a Ref and test it instead of
    // capturing the bare pointer.
    wm::Ref<WashObject> self(this);
    house->ShowWasingProgress(
        [self](float progress) {
            if (self) self->OnProgressUpdate(progress);
        },
        [self](float) {
            if (self) self->OnProgressComplete();
        });
}

void WashObject::PlayWashProgress2() {
    led::ReferenceManagerLED* lowMemory = RunningChapter::As<led::ReferenceManagerLED>();
    if (!lowMemory) return;
    wm::Ref<WashObject> self(this);
    lowMemory->ShowWasingProgress(
        [self](float progress) {
            if (self) self->OnLowMemoryProgressUpdate(progress);
        },
        [self](float) {
            if (self) self->OnLowMemoryProgressComplete();
        });
}

// The pacifier takes the progress passed in, while the other items read the controller's own
// progress field. Values above 1 are dropped, not clamped: after 0.98, an update of 1.02 leaves
// the blend at 0.98.
void WashObject::OnProgressUpdate(float progress) {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    const std::string& name = gameObject()->name();
    if (name == "Choosni") {
        if (progress <= 1) VC::SetMateraial(gameObject(), progress);
    } else if (name == "Feeder") {
        if (house->progress <= 1) BlendChildren(*gameObject(), house->progress);
    } else if (name == "Cup1" || name == "Cup2" || name == "plate_hand_right") {
        if (house->progress > 1) return;
        StartWashSound();
        VC::SetMateraial(gameObject(), house->progress);
    }
}

void WashObject::OnProgressComplete() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    // The controller is released and the sound stopped before the name is looked at, so an object
    // with a name not listed below cannot leave isWashing set.
    house->isWashing = false;
    StopWashSound();
    const std::string& name = gameObject()->name();
    if (name == "Choosni") {
        SetShown(house->ringTapWater, false);
        isDone = true;
        VC::LogFBEvent(VC::level_1_events[2]);
        if (auto* tutorial = TutorialManager::Instance()) tutorial->ShowJoyStickTutorial(1);
        // Each branch sets isWashed before OnbtnClicked, so that call runs with the wash already
        // recorded as finished.
        house->isWashed = true;
        house->OnbtnClicked();
        house->activatePath(2);
        house->SetMapPoint(1);
        house->EnableGlow(kBabyGlow, false);
        house->Rotate_to_Position(house->baby.get(), house->fpsPlayer.get());
        VC::SetMessage(2);
    } else if (name == "Feeder") {
        isDone = true;
        house->isWashed = true;
        house->EnableGlow(kFeederGlow, false);
        ShowFirstPoint(house->level_1_colliders);
        house->OnbtnClicked();
        house->activatePath(9);
        house->SetMapPoint(0);
        // The event name adds one to the level: a CURRENT_STORY_LEVEL of 0 gives
        // Chapter1:FeederWashed.
        if (auto* analytics = AnalyticsManager::Instance())
            analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":FeederWashed");
        VC::SetMessage(2);
    } else if (name == "Cup1" || name == "Cup2") {
        house->activatePath(9);
        house->SetMapPoint(10);
        isDone = true;
        house->EnableGlow(kCupGlow, true);
        (name == "Cup1" ? house->isCup1Cleen : house->isCup2Cleen) = true;
        house->isWashed = true;
        house->OnbtnClicked();
        VC::SetMessage(2);
        // The list is indexed directly here, so the player is turned only when it holds at least
        // 29 entries.
        if (kCupGlow < static_cast<int>(house->highlightedObjects.size()))
            house->Rotate_to_Position(house->highlightedObjects[kCupGlow].get(), house->fpsPlayer.get());
    } else if (name == "plate_hand_right") {
        isDone = true;
        house->isWashed = true;
        house->OnbtnClicked();
        if (house->currentLevel == VC::LEVEL_WASH_PLATES) {
            house->EnableGlow(kPlateGlow, true);
            VC::LogFBEvent(VC::level_9_events[2]);
        }
        // The message follows the plate: id 0 gives 5, id 1 gives 7, id 2 gives 9. It is set in
        // whatever level the plate is washed, while the glow and the log event above need
        // LEVEL_WASH_PLATES.
        VC::SetMessage(house->current_plate_id * 2 + 5);
    }
}

// The low-memory house washes only the pacifier and the feeder.
void WashObject::OnLowMemoryProgressUpdate(float progress) {
    led::ReferenceManagerLED* lowMemory = RunningChapter::As<led::ReferenceManagerLED>();
    if (!lowMemory) return;
    const std::string& name = gameObject()->name();
    if (name == "Choosni") {
        if (progress <= 1) VC::SetMateraial(gameObject(), progress);
    } else if (name == "Feeder") {
        if (lowMemory->progress <= 1) BlendChildren(*gameObject(), lowMemory->progress);
    }
}

void WashObject::OnLowMemoryProgressComplete() {
    led::ReferenceManagerLED* lowMemory = RunningChapter::As<led::ReferenceManagerLED>();
    if (!lowMemory) return;
    lowMemory->isWashing = false;
    StopLowMemoryWashSound();
    const std::string& name = gameObject()->name();
    if (name == "Choosni")
        CompleteLowMemoryPacifier(*lowMemory);
    else if (name == "Feeder")
        CompleteLowMemoryFeeder(*lowMemory);
}

// Keeps the order of the house's pacifier branch, but shows no joystick tutorial and writes the
// instruction text itself where that branch calls SetMessage.
void WashObject::CompleteLowMemoryPacifier(led::ReferenceManagerLED& lowMemory) {
    SetShown(lowMemory.ringTapWater, false);
    isDone = true;
    VC::LogFBEvent(VC::level_1_events[2]);
    lowMemory.isWashed = true;
    lowMemory.OnbtnClicked();
    lowMemory.activatePath(2);
    lowMemory.SetMapPoint(1);
    lowMemory.EnableGlow(kBabyGlow, false);
    lowMemory.Rotate_to_Position(lowMemory.baby.get(), lowMemory.fpsPlayer.get());
    ShowLowMemoryStepTwo(lowMemory);
}

// Unlike the pacifier, the feeder ends with SetMessage; unlike the house's feeder branch, it sends
// no analytics event.
void WashObject::CompleteLowMemoryFeeder(led::ReferenceManagerLED& lowMemory) {
    isDone = true;
    lowMemory.isWashed = true;
    lowMemory.EnableGlow(kFeederGlow, false);
    ShowFirstPoint(lowMemory.level_1_colliders);
    lowMemory.OnbtnClicked();
    lowMemory.activatePath(9);
    lowMemory.SetMapPoint(0);
    VC::SetMessage(2);
}

// Step 2's text straight into the instruction line, without a task tick; a level type or
// table without a step 2 leaves the line as it is.
void WashObject::ShowLowMemoryStepTwo(led::ReferenceManagerLED& lowMemory) {
    constexpr size_t kStep = 2;
    led::MsgArrayLED* texts = led::MsgArrayLED::Instance();
    if (!texts || !lowMemory.currentTaskMsg || lowMemory.currentLevel < 0) return;
    const auto level = static_cast<size_t>(lowMemory.currentLevel);
    // The level is checked first because the second test already indexes that level's list, which
    // needs at least three texts to have a step 2.
    if (level >= texts->taskMsgList.size() || kStep >= texts->taskMsgList[level].size()) return;
    lowMemory.currentTaskMsg->text = texts->taskMsgList[level][kStep];
}
