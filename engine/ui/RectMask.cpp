#include "engine/ui/RectMask.h"

namespace wm {

WM_REGISTER_COMPONENT(RectMask)

}  // namespace wm
