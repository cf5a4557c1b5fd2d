/*
 * Prepares the baby's bottle and feeds the baby. The milk and the flavor go through the same
 * routine, Pour, which moves the player, runs the manager's progress and cleans up at its end;
 * each caller supplies its own hand animation, sound stop and closing method. The bottle itself
 * moves by showing one of three copies: in the kitchen, in the hand or with the baby. The feeding
 * steps need no progress and only swap props and animations.
 */
#include "chapters/night/Level2.h"

#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_Hands.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level2)

namespace {
const glm::vec3 kMilkPlace{-9.684461f, 1.343895f, -26.22518f};
const glm::vec3 kMilkView{-11.814f, -96.07001f, 0};
const glm::vec3 kFlavorPlace{-9.913f, 1.34f, -26.646f};
const glm::vec3 kFlavorView{3.543f, -87.807f, 0};
}  // namespace

void Level2::BindMethods(wm::MethodTable& t) {
    using L = Level2;
    t.Add("OnMilkPicked", &L::OnMilkPicked);
    t.Add("OnFlavorPackPicked", &L::OnFlavorPackPicked);
    t.Add("OnMilkPourStart", &L::OnMilkPourStart);
    t.Add("PlayMilkAnim", &L::PlayMilkAnim);
    t.Add("OnMilkPourEnd", &L::OnMilkPourEnd);
    t.Add("OnFlavorPourStart", &L::OnFlavorPourStart);
    t.Add("PlayFlavorPourAnim", &L::PlayFlavorPourAnim);
    t.Add("PlayFlavorParticles", &L::PlayFlavorParticles);
    t.Add("OnFalavorPourEnd", &L::OnFalavorPourEnd);
    t.Add("OnFeederPicked", &L::OnFeederPicked);
    t.Add("OnFeederGiveToBaby", &L::OnFeederGiveToBaby);
    t.Add("PlayBabyMilkAnim", &L::PlayBabyMilkAnim);
}

void Level2::visit(wm::FieldVisitor& v) {
    v.field("feeder_kitchen", feeder_kitchen);
    v.field("feeder_hand", feeder_hand);
    v.field("feeder_baby", feeder_baby);
    v.field("milk_kitchen", milk_kitchen);
    v.field("milk_hand", milk_hand);
    v.field("flavor_pack_kitchen", flavor_pack_kitchen);
    v.field("flavor_pack_hand", flavor_pack_hand);
    v.field("milk_particles", milk_particles);
    v.field("flavor_particles", flavor_particles);
}

// The baby's copy of the bottle stays hidden until OnFeederGiveToBaby shows it.
void Level2::OnFirstShow() { SetShown(feeder_baby, false); }

void Level2::OnEveryShow() {
    if (auto* refs = Refs()) refs->is_start_baby_cry = true;
}

void Level2::OnLevelInit() {
    if (auto* manager = Manager()) manager->ShowBabyClothes(true);
}

void Level2::OnMilkPourStart() {
    // Child 2 of the bottle replaces child 0 for both pours: the swap made here is undone only in
    // OnFalavorPourEnd, after the flavor.
    ShowChild(feeder_kitchen.get(), 0, false);
    ShowChild(feeder_kitchen.get(), 2, true);
    PlayMilkAnim();
}

void Level2::PlayMilkAnim() {
    // These lambdas capture nothing, which lets them pass as the plain function pointers that Pour
    // takes. A capture would no longer compile.
    Pour(kMilkPlace, kMilkView, milk_particles, [](NC_Hands& h, bool on) { h.PlayMilkPouringAnimation(on); },
         [](SoundManager_Main& s) { s.StopMilkPouringSound(); }, &Level2::OnMilkPourEnd);
}

void Level2::Pour(const glm::vec3& place, const glm::vec3& view, const Obj& effect,
                  void (*hands)(NC_Hands&, bool), void (*stopSound)(SoundManager_Main&), void (Level2::*end)()) {
    NC_Commons::MoveFor(place, view, glm::vec3{0});
    auto* manager = Manager();
    if (!manager) return;
    // The callbacks run after Pour has returned, so they keep a Ref to the level, tested before
    // use, and their own copy of the effect in place of the reference parameter.
    const wm::Ref<Level2> self(this);
    // The effect object tells the two pours apart: if it is milk_particles this is the milk,
    // otherwise the flavor.
    const bool milk = effect.get() == milk_particles.get();
    manager->StartProgress(
        0, kPourRate,
        [self, hands, milk] {
            if (auto* h = NC_Hands::Instance()) hands(*h, true);
            if (!self) return;
            // The milk runs the whole pour; the grains start a little after the bar.
            if (milk) {
                if (auto* s = SoundManager_Main::Instance()) s->PlayMilkPouringSound();
                NC_Commons::SetParticles(self->milk_particles.get(), true);
            } else {
                // This delayed start goes by method name, so the name must match the one in
                // BindMethods and in the CancelInvoke below.
                self->Invoke("PlayFlavorParticles", kGrainsDelay);
            }
        },
        [](float) {},
        [self, effect, hands, stopSound, end] {
            if (!self) return;
            // A grain start still pending must be dropped first; otherwise, if the pour ended
            // before the delay was over, the grains would begin after they had been stopped.
            self->CancelInvoke("PlayFlavorParticles");
            NC_Commons::SetParticles(effect.get(), false);
            Cover(false);
            if (auto* h = NC_Hands::Instance()) hands(*h, false);
            if (auto* s = SoundManager_Main::Instance()) stopSound(*s);
            NC_Commons::MoveBack();
            (self.get()->*end)();
            // The step ends last, when the closing method has already put the props in place for
            // whatever follows.
            if (auto* m = NC_LevelManager::Instance()) m->PlayInstructionEnd();
        });
}

// The carton goes from the hand back to the kitchen; the bottle keeps its pouring look for the
// flavor.
void Level2::OnMilkPourEnd() {
    SetShown(milk_hand, false);
    SetShown(milk_kitchen, true);
}

void Level2::PlayFlavorPourAnim() {
    Pour(kFlavorPlace, kFlavorView, flavor_particles, [](NC_Hands& h, bool on) { h.PlayShampooAnimation(on); },
         [](SoundManager_Main& s) { s.StopGrainsPouringSound(); }, &Level2::OnFalavorPourEnd);
}

// Sound and grains start together here, so the delay set in Pour holds for both.
void Level2::PlayFlavorParticles() {
    if (auto* sounds = Sounds()) sounds->PlayGrainsPouringSound();
    NC_Commons::SetParticles(flavor_particles.get(), true);
}

void Level2::OnFalavorPourEnd() {
    SetShown(flavor_pack_hand, false);
    SetShown(flavor_pack_kitchen, true);
    // Reverses the swap from OnMilkPourStart, so the bottle is picked up with child 0 showing.
    ShowChild(feeder_kitchen.get(), 0, true);
    ShowChild(feeder_kitchen.get(), 2, false);
}

void Level2::OnFeederPicked() {
    SetShown(feeder_hand, true);
    SetShown(feeder_kitchen, false);
}

// Hands the bottle over by swapping the copies, then stops the crying before the drinking
// animation begins.
void Level2::OnFeederGiveToBaby() {
    SetShown(feeder_baby, true);
    SetShown(feeder_hand, false);
    BabyCry(false);
    PlayBabyMilkAnim();
}

void Level2::PlayBabyMilkAnim() {
    if (auto* baby = Baby()) baby->SetBabyDrinkingMilkAnim(true);
}

// Leaves the result of a finished feeding: empty hands and the bottle with the baby.
void Level2::OnLevelSkip() {
    SetShown(feeder_hand, false);
    SetShown(milk_hand, false);
    SetShown(flavor_pack_hand, false);
    SetShown(feeder_baby, true);
}
