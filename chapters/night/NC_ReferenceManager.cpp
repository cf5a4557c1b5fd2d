#include "chapters/night/NC_ReferenceManager.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(NC_ReferenceManager)

void NC_ReferenceManager::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
    v.field("fpsPlayer", fpsPlayer);
}
