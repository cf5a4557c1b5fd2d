/*
 * Registers the Recorder component, whose behaviour is written in the header.
 */
#include "support/Recorder.h"

namespace wm::test {
WM_REGISTER_COMPONENT(Recorder)
}
