#include "chapters/house/ReferenceManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "player/FPSPlayer.h"

WM_REGISTER_COMPONENT(ReferenceManager)

void ReferenceManager::BindMethods(wm::MethodTable& t) {
    t.Add("OnThrowObject", &ReferenceManager::OnThrowObject);
    t.Add("OnBartending", &ReferenceManager::OnBartending);
    t.Add("OnBartendingEnd", &ReferenceManager::OnBartendingEnd);
    t.Add("OnPickingUp", &ReferenceManager::OnPickingUp);
    t.Add("OnCerilacPickup", &ReferenceManager::OnCerilacPickup);
    t.Add("OnCerilacFeed", &ReferenceManager::OnCerilacFeed);
    t.Add("OnPoopedPickedUp", &ReferenceManager::OnPoopedPickedUp);
    t.Add("OnPoopedPickedUpEnd", &ReferenceManager::OnPoopedPickedUpEnd);
    t.Add("OnToasterAnimEnd", &ReferenceManager::OnToasterAnimEnd);
    t.Add("OnPlateFinishEvent", &ReferenceManager::OnPlateFinishEvent);
    t.Add("OnPlateSoapPick", &ReferenceManager::OnPlateSoapPick);
    t.Add("OnEFFinishEvent", &ReferenceManager::OnEFFinishEvent);
    t.Add("OnPramPicking", &ReferenceManager::OnPramPicking);
    t.Add("OnBusAnimEnd", &ReferenceManager::OnBusAnimEnd);
    t.Add("OnToothPasteShowEvent", &ReferenceManager::OnToothPasteShowEvent);
    t.Add("OnToothPasteCompleteEvent", &ReferenceManager::OnToothPasteCompleteEvent);
}

void ReferenceManager::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
    v.field("fpsPlayer", fpsPlayer);
    v.field("cerilacBowlParticles", cerilacBowlParticles);
}

void ReferenceManager::Start() {
    Singleton::Start();
    subscription_ = FPSPlayer::OnHitUsableItem.Subscribe([this](wm::Collider* hit) { onItemHit(hit); }, this);
}

void ReferenceManager::OnDestroy() { FPSPlayer::OnHitUsableItem.Unsubscribe(subscription_); }

void ReferenceManager::onItemHit(wm::Collider* hit) {
    ++itemHits;
    lastItemHit = hit;
}

void ReferenceManager::OnThrowObject() { heard.emplace_back("OnThrowObject"); }

void ReferenceManager::OnBartending() { heard.emplace_back("OnBartending"); }

void ReferenceManager::OnBartendingEnd() { heard.emplace_back("OnBartendingEnd"); }

void ReferenceManager::OnPickingUp() { heard.emplace_back("OnPickingUp"); }

void ReferenceManager::OnCerilacPickup() { heard.emplace_back("OnCerilacPickup"); }

void ReferenceManager::OnCerilacFeed() { heard.emplace_back("OnCerilacFeed"); }

void ReferenceManager::OnPoopedPickedUp() { heard.emplace_back("OnPoopedPickedUp"); }

void ReferenceManager::OnPoopedPickedUpEnd() { heard.emplace_back("OnPoopedPickedUpEnd"); }

void ReferenceManager::OnToasterAnimEnd() { heard.emplace_back("OnToasterAnimEnd"); }

void ReferenceManager::OnPlateFinishEvent() { heard.emplace_back("OnPlateFinishEvent"); }

void ReferenceManager::OnPlateSoapPick() { heard.emplace_back("OnPlateSoapPick"); }

void ReferenceManager::OnEFFinishEvent() { heard.emplace_back("OnEFFinishEvent"); }

void ReferenceManager::OnPramPicking() { heard.emplace_back("OnPramPicking"); }

void ReferenceManager::OnBusAnimEnd() { heard.emplace_back("OnBusAnimEnd"); }

void ReferenceManager::OnToothPasteShowEvent() { heard.emplace_back("OnToothPasteShowEvent"); }

void ReferenceManager::OnToothPasteCompleteEvent() { heard.emplace_back("OnToothPasteCompleteEvent"); }
