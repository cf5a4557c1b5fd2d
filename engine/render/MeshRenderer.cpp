#include "engine/render/MeshRenderer.h"

namespace wm {

WM_REGISTER_COMPONENT(MeshRenderer)

}  // namespace wm
