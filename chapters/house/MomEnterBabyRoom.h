#pragma once
// The volume at the baby room's door: the baby's puddle in the pee level, the pram's arrival
// in the pram level, the kid's walk to the washbasin in the tooth-brush level.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class MomEnterBabyRoom : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomEnterBabyRoom, wm::MonoBehaviour)
public:
    static constexpr float kPeeDialogDelay = 1;

    static void BindMethods(wm::MethodTable& t);
    void OnTriggerEnter(wm::Collider* other) override;
    void ShowBabyPeeDialog();
    void ResetkidDirection();
};
