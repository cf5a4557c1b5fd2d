#include "chapters/shopping/ReferenceManager_Shoping.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(ReferenceManager_Shoping)

void ReferenceManager_Shoping::BindMethods(wm::MethodTable& t) {
    t.Add("OnAtmRecipt", &ReferenceManager_Shoping::OnAtmRecipt);
    t.Add("OnAtmReciptLeft", &ReferenceManager_Shoping::OnAtmReciptLeft);
    t.Add("OnBillFinished", &ReferenceManager_Shoping::OnBillFinished);
}

void ReferenceManager_Shoping::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
}

void ReferenceManager_Shoping::OnAtmRecipt() { heard.emplace_back("OnAtmRecipt"); }

void ReferenceManager_Shoping::OnAtmReciptLeft() { heard.emplace_back("OnAtmReciptLeft"); }

void ReferenceManager_Shoping::OnBillFinished() { heard.emplace_back("OnBillFinished"); }
