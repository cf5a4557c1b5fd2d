/*
 * Takes the plates through two passes that share current_plate_id. The soaping pass runs from
 * OndirtyPlatePicked through the animation events to OnPlateSoaped, which steps to the next plate
 * and, after the last, sets the index back to 0. The rinsing pass then goes from OnPlateWashStart
 * through the manager's washing progress to OnPlatePlacedOnStand, which advances the same index.
 * Plates in the groups are found by that index, while the plate in the hand is found by plate_id,
 * which holds only the plate's look.
 */
#include "chapters/night/Level6.h"

#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_Hands.h"
#include "chapters/night/NC_Level.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "player/HandCameraSettings.h"

WM_REGISTER_COMPONENT(Level6)

void Level6::BindMethods(wm::MethodTable& t) {
    using L = Level6;
    t.Add("OnAnimationEvent", &L::OnAnimationEvent);
    t.Add("SetupPlates", &L::SetupPlates);
    t.Add("OnSpongePicked", &L::OnSpongePicked);
    t.Add("OndirtyPlatePicked", &L::OndirtyPlatePicked);
    t.Add("PlayPlateSoapAnim", &L::PlayPlateSoapAnim);
    t.Add("OnPlateSoapPick", &L::OnPlateSoapPick);
    t.Add("PlaySoapyParticles", &L::PlaySoapyParticles);
    t.Add("OnPlateFinishEvent", &L::OnPlateFinishEvent);
    t.Add("OnPlateSoaped", &L::OnPlateSoaped);
    t.Add("OnPlateWashStart", &L::OnPlateWashStart);
    t.Add("PlateWashAnim", &L::PlateWashAnim);
    t.Add("OnPlatePlacedOnStand", &L::OnPlatePlacedOnStand);
    t.Add("CompleteLevel", &L::CompleteLevel);
}

void Level6::visit(wm::FieldVisitor& v) {
    v.field("plates_for_soap", plates_for_soap);
    v.field("plates_for_wash", plates_for_wash);
    v.field("plates_for_stand", plates_for_stand);
    v.field("sponge", sponge);
    v.field("sponge_hand", sponge_hand);
    v.field("soap_particles", soap_particles);
    v.field("plate_dirty_texture", plate_dirty_texture);
    v.field("plate_soapy_texture", plate_soapy_texture);
    v.field("plate_clean_texture", plate_clean_texture);
    v.field("plate_left_hand", plate_left_hand);
    v.field("plate_right_hand", plate_right_hand);
    v.field("plate_id", plate_id);
}

void Level6::OnFirstShow() {
    // The index is static and outlives the component, so a value left from an earlier run has to
    // be cleared before plates are set up or picked.
    current_plate_id = 0;
    SetupPlates();
}

// The soap group alone sets the number of plates for both passes; an unset group counts as none.
int Level6::PlateCount() const { return plates_for_soap ? plates_for_soap->transform()->childCount() : 0; }

wm::GameObject* Level6::Plate(const Obj& group, int index) const {
    if (!group || index < 0 || index >= group->transform()->childCount()) return nullptr;
    return group->transform()->GetChild(index)->gameObject();
}

// Indexed by look, not by plate: with four plates, plate 0 uses hand entry 0 and plates 1, 2 and 3
// all share entry 1. An entry outside the list gives null.
wm::GameObject* Level6::HandPlate(const std::vector<Obj>& hand) const {
    return plate_id >= 0 && plate_id < static_cast<int>(hand.size()) ? hand[static_cast<size_t>(plate_id)].get()
                                                                      : nullptr;
}

// A missing plate, renderer or material, or a list too short for the look, leaves the texture as
// it is. Plate 3 has look 1, so its list needs at least two names.
void Level6::SetMainTexture(wm::GameObject* plate, const Textures& looks, int plate_index) {
    const auto look = static_cast<size_t>(LookOf(plate_index));
    auto* renderer = plate ? plate->GetComponentInChildren<wm::Renderer>() : nullptr;
    auto material = renderer ? renderer->material() : nullptr;
    if (material && look < looks.size()) material->SetMainTexture(wm::Texture::Named(looks[look]));
}

void Level6::SetupPlates() {
    // The loop follows the soap group's count; where another group is shorter, Plate returns null
    // and that texture is skipped.
    for (int i = 0; i < PlateCount(); ++i) {
        SetMainTexture(Plate(plates_for_soap, i), plate_dirty_texture, i);
        SetMainTexture(Plate(plates_for_wash, i), plate_soapy_texture, i);
        SetMainTexture(Plate(plates_for_stand, i), plate_clean_texture, i);
    }
}

// Shows at most one entry and hides the rest, so an id outside the list hides them all.
void Level6::SetPlate(const std::vector<Obj>& obj, int id) {
    for (size_t i = 0; i < obj.size(); ++i) SetShown(obj[i], static_cast<int>(i) == id);
}

void Level6::OndirtyPlatePicked() {
    if (current_plate_id >= PlateCount()) return;
    plate_id = LookOf(current_plate_id);
    SetPlate(plate_left_hand, plate_id);
    PlayPlateSoapAnim();
}

void Level6::PlayPlateSoapAnim() {
    if (auto* manager = Manager()) manager->PlayPlateSoapAnimation(true);
}

void Level6::OnAnimationEvent(int id) {
    // Animation events that arrive during another step are dropped, so they cannot advance the
    // plate index.
    if (NC_LevelManager::current_level_instruction != kSoapStep) return;
    if (id == 0) OnPlateSoapPick();
    if (id == 1) OnPlateFinishEvent();
}

void Level6::OnPlateSoapPick() {
    SetShown(Plate(plates_for_soap, current_plate_id), false);
    SetShown(HandPlate(plate_left_hand), true);
    PlayClip(SoundManager_Main::PLATE_SOAP, 0.8f);
    // The foam is started by name after the delay, so the string has to match the one in
    // BindMethods.
    Invoke("PlaySoapyParticles", kFoamDelay);
}

void Level6::PlaySoapyParticles() { NC_Commons::SetParticles(soap_particles.get(), true); }

void Level6::OnPlateFinishEvent() {
    Cover(false);
    NC_Commons::SetParticles(soap_particles.get(), false);
    if (auto* sounds = Sounds()) sounds->StopFpsPositionSound();
    OnPlateSoaped();
}

void Level6::OnPlateSoaped() {
    SetShown(plates_for_wash, true);
    SetShown(Plate(plates_for_wash, current_plate_id), true);
    SetShown(HandPlate(plate_left_hand), false);
    // Advanced only after the soaped plate has been shown in the wash group, which needs the old
    // index. With three plates, the first two leave it at 1 and 2 and repeat the soaping; the
    // third makes it 3 and ends the pass.
    ++current_plate_id;
    // The soaping pose ends with its plate, so the next plate's soaping starts it afresh.
    if (auto* hands = NC_Hands::Instance()) hands->PlayPlateSoapAnimation(false);
    if (auto* camera = HandCameraSettings::Instance()) camera->SetHandCameraDefaultTransform();
    auto* manager = Manager();
    if (!manager) return;
    if (current_plate_id < PlateCount())
        return manager->OnInstructionComplete(NC_LevelManager::current_level_instruction - 1);
    // Rinsing starts again from plate 0 with the same index, so it is reset before the manager is
    // told to move on.
    current_plate_id = 0;
    SetShown(sponge_hand, false);
    SetShown(sponge, true);
    SetCollider(sponge.get(), false);
    manager->OnInstructionComplete(-2);
}

void Level6::OnPlateWashStart() {
    SetShown(Plate(plates_for_wash, current_plate_id), false);
    plate_id = LookOf(current_plate_id);
    SetPlate(plate_right_hand, plate_id);
    // Plates of the same look share one hand object, which still carries the blend of the previous
    // rinse, so it goes back to 0 before being used again.
    SetBlend(HandPlate(plate_right_hand), 0);
    Invoke("PlateWashAnim", kRinseDelay);
}

void Level6::PlateWashAnim() {
    auto* refs = Refs();
    auto* manager = Manager();
    if (!refs || !manager) return;
    refs->isWashable = true;
    refs->isWashed = false;
    // The callbacks outlive this call, so they hold a Ref and test it before touching the level.
    const wm::Ref<Level6> self(this);
    manager->OnWashingItem(
        1,
        [self](float progress) {
            if (self) SetBlend(self->HandPlate(self->plate_right_hand), progress);
        },
        [self] {
            if (self) self->OnPlateWashed();
        });
}

// A missing manager or level counts as the last step. With five instructions, cursor 4 is the
// last, since 4 + 1 reaches 5, and cursor 3 is not.
bool Level6::IsLastStep(int cursor) {
    const NC_Level* level = Manager() ? Manager()->CurrentLevel() : nullptr;
    return !level || cursor + 1 >= static_cast<int>(level->_instructions.size());
}

void Level6::OnPlateWashed() {
    auto* manager = Manager();
    if (!manager) return;
    const int cursor = NC_LevelManager::current_level_instruction;
    if (!IsLastStep(cursor)) return manager->OnInstructionComplete(-2);
    wm::Log::Info("ss2" + std::to_string(current_plate_id));
    // On the last step the manager is given a cursor two lower, for example 2 when the cursor is
    // 4, so that the rinsing steps can come round for the next plate.
    manager->OnInstructionComplete(cursor - 2);
}

void Level6::OnPlatePlacedOnStand() {
    // Once the last plate is on the stand the index equals the count, so a further call stops here
    // and CompleteLevel is not scheduled twice.
    if (current_plate_id >= PlateCount()) return;
    SetShown(Plate(plates_for_stand, current_plate_id), true);
    SetShown(HandPlate(plate_right_hand), false);
    if (++current_plate_id >= PlateCount()) Invoke("CompleteLevel", kCompleteDelay);
}

void Level6::CompleteLevel() {
    if (auto* manager = Manager()) manager->OnInstructionComplete(-2);
}

void Level6::OnLevelSkip() {
    SetShown(sponge_hand, false);
    for (const auto* hand : {&plate_right_hand, &plate_left_hand})
        for (const Obj& plate : *hand) SetShown(plate, false);
}
