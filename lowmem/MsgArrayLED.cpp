#include "lowmem/MsgArrayLED.h"

WM_REGISTER_COMPONENT(MsgArrayLED)

void MsgArrayLED::visit(wm::FieldVisitor& v) { v.field("taskMsgList", taskMsgList); }
