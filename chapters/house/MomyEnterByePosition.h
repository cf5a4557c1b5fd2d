#pragma once
// The goodbye spot of the school-bag level: the mother is set in place to wave the kid off.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class MomyEnterByePosition : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomyEnterByePosition, wm::MonoBehaviour)
public:
    static constexpr glm::vec3 kPlace{10.09929f, 1.314654f, 1.11457f};
    static constexpr glm::vec3 kView{0, -56.952f, 0};
    void OnTriggerEnter(wm::Collider* other) override;
};
