/*
 * Stages two activities, the toilet and the hand washing, each as a progress run handed to the
 * manager with callbacks for its start, its advance and its end. The player is moved to a fixed
 * pose before the run, and the end callback moves them back, lowers the cover and stops the
 * sounds. The hands' texture value links the two: the toilet sets it to 0 and washing raises it to
 * 1.
 */
#include "chapters/night/Level7.h"

#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_Hands.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level7)

namespace {
const glm::vec3 kToiletPlace{-9.679802f, 1.3f, -6.7f};
const glm::vec3 kToiletView{0, 91.4f, 0};
struct BasinPose {
    glm::vec3 place, view, hands;
};
// Indexed by the interacted object's id in HandWash, so the order of the entries has to match the
// basins' ids 0 and 1.
const BasinPose kBasins[] = {
    {{-10.57183f, 1.299995f, -7.965925f}, {51.132f, -81.08f, 0}, {0, 0, 0}},
    {{-7.797273f, 1.299995f, -12.23228f}, {42.213f, -174.648f, 0}, {-7.4f, 0, 0}},
};
}  // namespace

void Level7::BindMethods(wm::MethodTable& t) {
    using L = Level7;
    t.Add("OnToiletClicked", &L::OnToiletClicked);
    t.Add("PlayPoopAnim", &L::PlayPoopAnim);
    t.Add("OnPoopEnd", &L::OnPoopEnd);
    t.Add("OnFlushPoop", &L::OnFlushPoop);
    t.Add("OnHandWashedClicked", &L::OnHandWashedClicked);
    t.Add("OnHandWashed", &L::OnHandWashed);
}

void Level7::visit(wm::FieldVisitor& v) {
    v.field("poop_toilet", poop_toilet);
    v.field("HandWashObject", HandWashObject);
    v.field("HandWashObject2", HandWashObject2);
    v.field("toilet", toilet);
    v.field("toilet_flush", toilet_flush);
    v.field("hose1", hose1);
    v.field("hose2", hose2);
}

void Level7::PlayPoopAnim() {
    NC_Commons::MoveFor(kToiletPlace, kToiletView, glm::vec3{0});
    auto* manager = Manager();
    if (!manager) return;
    // The run ends after this method has returned, so the callback keeps a Ref. Only the toilet
    // object and OnPoopEnd depend on it; the cover, the move back and the sounds are put right
    // even if the level is gone.
    const wm::Ref<Level7> self(this);
    manager->StartProgress(
        1, kPoopRate,
        [] {
            if (auto* s = SoundManager_Main::Instance()) {
                s->PlayPoopSound();
                s->PlayFartSound();
            }
        },
        [](float) {},
        [self] {
            Cover(false);
            if (auto* m = NC_LevelManager::Instance()) m->SetHandsTexture(0);
            if (self) SetShown(self->poop_toilet, true);
            NC_Commons::MoveBack();
            if (auto* s = SoundManager_Main::Instance()) {
                s->StopPoopSound();
                s->StopFartSound();
                s->AfterPoopSound();
            }
            // Comes last, so the player is back in place and the sounds are stopped before the
            // instruction completes.
            if (self) self->OnPoopEnd();
        });
}

void Level7::OnPoopEnd() {
    if (auto* manager = Manager()) manager->OnInstructionComplete(-2);
}

void Level7::OnFlushPoop() {
    if (auto* sounds = Sounds()) sounds->StartFlushSound();
    SetShown(poop_toilet, false);
}

// The bound argument is ignored; the basin comes from the manager's current interacted object.
void Level7::OnHandWashedClicked(int) { HandWash(NC_LevelManager::current_interacted_object_id); }

void Level7::HandWash(int basin) {
    // Both basins lose their colliders, whichever was used, before the washing starts.
    SetCollider(HandWashObject.get(), false);
    SetCollider(HandWashObject2.get(), false);
    // Guards the two-entry table: another id skips the move, but the washing still runs.
    if (basin == 0 || basin == 1) {
        const BasinPose& pose = kBasins[basin];
        NC_Commons::MoveFor(pose.place, pose.view, pose.hands);
    }
    Cover(true);
    if (auto* hands = NC_Hands::Instance()) hands->PlayWashAnimation(true);
    auto* manager = Manager();
    if (!manager) return;
    const wm::Ref<Level7> self(this);
    // Chosen once and shared by the start and end callbacks, so the particles switched on are the
    // same ones switched off.
    const wm::Ref<wm::GameObject> tap(TapOf(basin));
    manager->StartProgress(
        0, kWashRate,
        [tap] {
            NC_Commons::SetParticles(tap.get(), true);
            // Looked up when the run starts, not when HandWash is called; without an object or an
            // audio source, source is null.
            wm::GameObject* used = NC_LevelManager::current_interacted_object.get();
            auto* source = used ? used->GetComponent<wm::AudioSource>() : nullptr;
            if (auto* s = SoundManager_Main::Instance())
                s->PlayOtherSound(source, s->ClipAt(SoundManager_Main::HANDS_WASHED), 0.9f, false);
        },
        [](float progress) {
            if (auto* m = NC_LevelManager::Instance()) m->SetHandsTexture(progress);
        },
        [self, tap] {
            if (self) self->HandWashDone(tap.get());
        });
}

// Undoes what HandWash set up: cover, hand animation, position, sound and tap particles. These are
// put back even without a manager, and PlayInstructionEnd comes last so that the level moves on
// from a restored state.
void Level7::HandWashDone(wm::GameObject* tap) {
    auto* manager = Manager();
    if (manager) manager->SetHandsTexture(1);
    Cover(false);
    SetShown(HandWashObject, false);
    if (auto* hands = NC_Hands::Instance()) hands->PlayWashAnimation(false);
    NC_Commons::MoveBack();
    if (auto* sounds = Sounds()) sounds->StopOtherSound();
    NC_Commons::SetParticles(tap, false);
    if (manager) manager->PlayInstructionEnd();
}

// Leaves the hands at 1, the same value a finished wash gives, so a skip at any step does not
// carry the toilet's 0 onward.
void Level7::OnLevelSkip() {
    if (auto* manager = Manager()) manager->SetHandsTexture(1);
}
