#pragma once
// Past the last of the levels, an early opponent gives way to its newer model, in its place.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ThrowGame {

class CharactersUpdation : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CharactersUpdation, wm::MonoBehaviour, "CharactersUpdation")
public:
    void visit(wm::FieldVisitor& v) override { v.field("enemy", enemy); }

    wm::Ref<wm::GameObject> enemy;  // the newer model of a category without its own resource

    void Awake() override;

private:
    wm::GameObject* MakeReplacement(wm::Transform* parent);
};

}  // namespace ThrowGame
