#pragma once
// Keeps the stethoscope's second model on the one in the doctor's hand while he listens.

#include "engine/core/MonoBehaviour.h"

class TestStetho : public wm::MonoBehaviour {
    WM_COMPONENT(TestStetho, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void LateUpdate() override;

    wm::Ref<wm::GameObject> stetho_hand_obj, stetho_hand_obj_2;
    bool is_stethop_on = false;
};
