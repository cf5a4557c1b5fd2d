#pragma once
// Authoring: raises its event and, asked to, points each reward item's placement at its camera spot.

#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class ValidateHandler : public wm::MonoBehaviour {
    WM_COMPONENT(ValidateHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    bool isValidated = false, playCustomFuntion = false;
    wm::Ref<wm::GameObject> parent;
    wm::EventList onValidateEvent;

    void PressValidate();
};
