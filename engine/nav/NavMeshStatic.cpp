#include "engine/nav/NavMeshStatic.h"

#include "engine/nav/NavWorld.h"

namespace wm {

WM_REGISTER_COMPONENT(NavMeshStatic)

void NavMeshStatic::visit(FieldVisitor& v) {
    v.field("area", area);
    if (v.reading() && area != Walkable && area != NotWalkable)
        throw FieldError("field 'area': must be 0 (walkable) or 1 (not walkable)");
}

// The mesh is built from what the loaded scenes hold: a new or departing source calls for
// a new one.
void NavMeshStatic::EngineAwake() { NavWorld::Get().MarkDirty(); }
void NavMeshStatic::EngineDestroy() { NavWorld::Get().MarkDirty(); }

}  // namespace wm
