/*
 * Joins the parts of the house controller: the method table and the field visitor take a few
 * entries here, then call the Bind and Visit functions of the other parts. The remaining methods
 * append a line to heard, which keeps the events in order. PlayTutorial also passes the step to
 * the tutorial manager, and SetBabyItem also stores the held object.
 */
#include "lowmem/ReferenceManagerLED.h"

#include "engine/core/GameObject.h"
#include "lowmem/TutorialManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(ReferenceManagerLED)

void ReferenceManagerLED::BindMethods(wm::MethodTable& t) {
    t.Add("OnThrowObject", &ReferenceManagerLED::OnThrowObject);
    t.Add("OnBartending", &ReferenceManagerLED::OnBartending);
    t.Add("OnPickingUp", &ReferenceManagerLED::OnPickingUp);
    t.Add("OnEFFinishEvent", &ReferenceManagerLED::OnEFFinishEvent);
    BindFlowMethods(t);
    BindChoreMethods(t);
    BindFailureMethods(t);
}

void ReferenceManagerLED::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
    v.field("ringTapWater", ringTapWater);
    v.field("baby", baby);
    v.field("fpsPlayer", fpsPlayer);
    v.field("level_1_colliders", level_1_colliders);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("fire_extinguisher_hand", fire_extinguisher_hand);
    v.field("fireObjects", fireObjects);
    VisitFlow(v);
    VisitLevels(v);
    VisitGuidance(v);
    VisitFailure(v);
}

void ReferenceManagerLED::PlayTutorial() {
    heard.emplace_back("PlayTutorial");
    if (auto* tutorial = TutorialManagerLED::Instance()) tutorial->PlayTutorial();
}

void ReferenceManagerLED::OnBartending() { heard.emplace_back("OnBartending"); }

void ReferenceManagerLED::OnPickingUp() { heard.emplace_back("OnPickingUp"); }

void ReferenceManagerLED::OnEFFinishEvent() { heard.emplace_back("OnEFFinishEvent"); }

// Only the reference changes; HasBabyItem stays as it was, so a caller that hands over an item
// must set that flag itself.
void ReferenceManagerLED::SetBabyItem(wm::GameObject* obj) {
    BabyItem = obj;
    heard.emplace_back("SetBabyItem " + std::string(obj ? obj->name() : "none"));
}

void ReferenceManagerLED::Rotate_to_Position(wm::GameObject* obj, wm::GameObject* rotObj) {
    heard.emplace_back("Rotate_to_Position " + std::string(obj ? obj->name() : "none") + " " +
                       std::string(rotObj ? rotObj->name() : "none"));
}


}  // namespace led
