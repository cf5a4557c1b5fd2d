/*
 * Holds only the registration of the sphere collider component.
 */
#include "engine/physics/SphereCollider.h"

namespace wm {
WM_REGISTER_COMPONENT(SphereCollider)
}  // namespace wm
