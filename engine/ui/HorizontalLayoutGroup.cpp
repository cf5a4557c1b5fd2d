/*
 * Only registers the component; its base class does the arranging.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace wm {

WM_REGISTER_COMPONENT(HorizontalLayoutGroup)

}  // namespace wm
