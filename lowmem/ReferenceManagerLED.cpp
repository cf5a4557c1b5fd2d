#include "lowmem/ReferenceManagerLED.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "player/FPSPlayer.h"

WM_REGISTER_COMPONENT(ReferenceManagerLED)

void ReferenceManagerLED::BindMethods(wm::MethodTable& t) {
    t.Add("OnThrowObject", &ReferenceManagerLED::OnThrowObject);
    t.Add("OnBartending", &ReferenceManagerLED::OnBartending);
    t.Add("OnPickingUp", &ReferenceManagerLED::OnPickingUp);
    t.Add("OnEFFinishEvent", &ReferenceManagerLED::OnEFFinishEvent);
}

void ReferenceManagerLED::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
}

void ReferenceManagerLED::Start() {
    Singleton::Start();
    subscription_ = FPSPlayer::OnHitUsableItem.Subscribe([this](wm::Collider* hit) { onItemHit(hit); }, this);
}

void ReferenceManagerLED::OnDestroy() { FPSPlayer::OnHitUsableItem.Unsubscribe(subscription_); }

void ReferenceManagerLED::onItemHit(wm::Collider* hit) {
    ++itemHits;
    lastItemHit = hit;
}

void ReferenceManagerLED::OnThrowObject() { heard.emplace_back("OnThrowObject"); }

void ReferenceManagerLED::OnBartending() { heard.emplace_back("OnBartending"); }

void ReferenceManagerLED::OnPickingUp() { heard.emplace_back("OnPickingUp"); }

void ReferenceManagerLED::OnEFFinishEvent() { heard.emplace_back("OnEFFinishEvent"); }
