#pragma once
// The hands' animation events of the puppy levels: the food in the hand, the pot's throw.

#include "engine/core/MonoBehaviour.h"

class HandDogMissionMission : public wm::MonoBehaviour {
    WM_COMPONENT(HandDogMissionMission, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void DogFoodPickUp();
    void PotThrowAnimationEnabler();
};
