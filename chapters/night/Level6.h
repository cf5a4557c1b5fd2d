#pragma once
// Night level 6, washing the plates: the sponge picked up, each dirty plate soaped, then each
// soaped plate rinsed at the sink and put on the drying stand.

#include <string>
#include <vector>

#include "chapters/night/NC_LevelScript.h"


class Level6 : public NC_LevelScript {
    WM_COMPONENT(Level6, NC_LevelScript)
public:
    static constexpr float kFoamDelay = 0.5f;
    static constexpr float kRinseDelay = 0.5f;
    static constexpr float kCompleteDelay = 0.4f;
    static constexpr int kSoapStep = 1;
    static inline int current_plate_id = 0;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    using Textures = std::vector<std::string>;  // texture names
    Obj plates_for_soap, plates_for_wash, plates_for_stand, sponge, sponge_hand, soap_particles;
    Textures plate_dirty_texture, plate_soapy_texture, plate_clean_texture;
    std::vector<Obj> plate_left_hand, plate_right_hand;
    int plate_id = 0;

    void OnLevelInit() override { SleepingBaby(); }
    void OnLevelSkip() override;
    void OnAnimationEvent(int id);
    void SetupPlates();
    void OnSpongePicked() {}
    void OndirtyPlatePicked();
    static void SetPlate(const std::vector<Obj>& obj, int id);
    void PlayPlateSoapAnim();
    void OnPlateSoapPick();
    void PlaySoapyParticles();
    void OnPlateFinishEvent();
    void OnPlateSoaped();
    void OnPlateWashStart();
    void PlateWashAnim();
    void OnPlateWashed();
    void OnPlatePlacedOnStand();
    void CompleteLevel();

    int PlateCount() const;

protected:
    void OnFirstShow() override;

private:
    // The look entry of a plate: the first plate has its own, every other one the second.
    static int LookOf(int plate) { return plate == 0 ? 0 : 1; }
    static void SetMainTexture(wm::GameObject* plate, const Textures& looks, int plate_index);
    wm::GameObject* Plate(const Obj& group, int index) const;
    wm::GameObject* HandPlate(const std::vector<Obj>& hand) const;
    static bool IsLastStep(int cursor);
};
