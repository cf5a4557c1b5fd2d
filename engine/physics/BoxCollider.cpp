#include "engine/physics/BoxCollider.h"

namespace wm {
WM_REGISTER_COMPONENT(BoxCollider)
}  // namespace wm
