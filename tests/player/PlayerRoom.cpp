/*
 * Registers TestPickable once, outside the header that declares it.
 */
#include "PlayerRoom.h"

namespace wm::test {
WM_REGISTER_COMPONENT(TestPickable)
}
