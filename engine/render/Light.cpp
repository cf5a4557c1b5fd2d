#include "engine/render/Light.h"

namespace wm {

WM_REGISTER_COMPONENT(Light)

}  // namespace wm
