#include "chapters/house/TutorialManager.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(TutorialManager)

void TutorialManager::visit(wm::FieldVisitor& v) {
    v.field("joypanel", joypanel);
    v.field("DragField", DragField);
    v.field("Tutorial_JoyStick", Tutorial_JoyStick);
    v.field("Tutorial_Trigger", Tutorial_Trigger);
}
