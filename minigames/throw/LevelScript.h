#pragma once
// On a normal (not boss) level object: the weapon plays a normal level, the rig walks the
// level's path, and time runs.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class LevelScript : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(LevelScript, wm::MonoBehaviour, "LevelScript")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> path;  // the level's waypoints, in walking order

    void Start() override;
};

}  // namespace ThrowGame
