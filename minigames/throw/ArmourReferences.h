#pragma once
// The armour an armoured opponent or the boss wears, and the loose pieces shown when it
// breaks.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ThrowGame {

class ArmourReferences : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(ArmourReferences, wm::MonoBehaviour, "ArmourReferences")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> helmetSkin, bodySkin, helmet, body;
    float armorForce = 2;

    // The worn armour off, its loose pieces shown and dropped where the player stands.
    void Break(bool withHelmet, wm::Transform* dropUnder);
};

}  // namespace ThrowGame
