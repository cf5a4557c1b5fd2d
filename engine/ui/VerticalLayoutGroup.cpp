/*
 * Registers the component; its main axis of 1 makes the shared base class stack vertically.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace wm {

WM_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace wm
