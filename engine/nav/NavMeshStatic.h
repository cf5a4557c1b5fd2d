#pragma once
// Marks an object whose colliders, and its children's, go into the navigation mesh that is
// built when its scene loads: floors to walk on (area 0, walkable) or solids that only
// block the way (area 1, not walkable). Trigger colliders are left out.

#include "engine/core/Component.h"

namespace wm {

class NavMeshStatic final : public Component {
    WM_COMPONENT(NavMeshStatic, Component)
public:
    static constexpr int Walkable = 0;
    static constexpr int NotWalkable = 1;
    int area = Walkable;

    void visit(FieldVisitor& v) override;

protected:
    void EngineAwake() override;
    void EngineDestroy() override;
};

}  // namespace wm
