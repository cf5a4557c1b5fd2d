/*
 * Copies position and rotation, not scale, from the first object to the second in LateUpdate; with
 * the flag off or either reference empty, the second stays where it was.
 */
#include "chapters/hospital/TestStetho.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(TestStetho)

void TestStetho::visit(wm::FieldVisitor& v) {
    v.field("stetho_hand_obj", stetho_hand_obj);
    v.field("stetho_hand_obj_2", stetho_hand_obj_2);
    v.field("is_stethop_on", is_stethop_on);
}

void TestStetho::LateUpdate() {
    if (!is_stethop_on || !stetho_hand_obj || !stetho_hand_obj_2) return;
    wm::Transform* follower = stetho_hand_obj_2->transform();
    follower->SetPosition(stetho_hand_obj->transform()->position());
    follower->SetRotation(stetho_hand_obj->transform()->rotation());
}
