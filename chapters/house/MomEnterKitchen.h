#pragma once
// A volume at a kitchen door, or one of the school-bag level's two bus points ("Cube_bus_1",
// "Cube_bus_2"): the mother's entry starts the story moment of the running level. In the
// supermarket's scenes it completes the running instruction instead.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class ReferenceManager;

class MomEnterKitchen : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomEnterKitchen, wm::MonoBehaviour)
public:
    static constexpr float kFarPlane = 100;  // the street and the bus come into view
    static constexpr int kToasterGlow = 31;

    static void BindMethods(wm::MethodTable& t);
    void OnTriggerEnter(wm::Collider* other) override;
    // The kid's hello at the player; delayed after the breakfast level's first entry.
    void PlaySound();
    // The kid turns back to his plate.
    void ResetkidDirection();

private:
    bool IsBusPoint(int n) const;
    void GreetAtBreakfast(ReferenceManager& house);
    void BusPoint(ReferenceManager& house);
    void LevelExtras(ReferenceManager& house);
    void SeeTheStreet(ReferenceManager& house);
};
