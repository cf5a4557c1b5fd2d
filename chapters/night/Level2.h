#pragma once
// Night level 2, the milk feeder: milk and then flavour powder poured into the open feeder on
// the kitchen counter, the feeder given to the crying baby, who drinks.

#include <glm/vec3.hpp>

#include "chapters/night/NC_LevelScript.h"

class NC_Hands;
class SoundManager_Main;

class Level2 : public NC_LevelScript {
    WM_COMPONENT(Level2, NC_LevelScript)
public:
    static constexpr float kPourRate = 0.4f;
    static constexpr float kGrainsDelay = 0.8f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj feeder_kitchen, feeder_hand, feeder_baby, milk_kitchen, milk_hand, flavor_pack_kitchen, flavor_pack_hand,
        milk_particles, flavor_particles;

    void OnLevelInit() override;
    void OnLevelSkip() override;
    void OnMilkPicked() {}
    void OnFlavorPackPicked() {}
    void OnMilkPourStart();
    void PlayMilkAnim();
    void OnMilkPourEnd();
    void OnFlavorPourStart() { PlayFlavorPourAnim(); }
    void PlayFlavorPourAnim();
    void PlayFlavorParticles();
    void OnFalavorPourEnd();
    void OnFeederPicked();
    void OnFeederGiveToBaby();
    void PlayBabyMilkAnim();

protected:
    void OnFirstShow() override;
    void OnEveryShow() override;

private:
    // A pour from a fixed place: the bar, the hands' pose, the effect and the sound, then the
    // pour's own end and the step's.
    void Pour(const glm::vec3& place, const glm::vec3& view, const Obj& effect, void (*hands)(NC_Hands&, bool),
              void (*stopSound)(SoundManager_Main&), void (Level2::*end)());
};
