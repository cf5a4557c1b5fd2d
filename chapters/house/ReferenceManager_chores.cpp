// Chores: the control cover, the baby's and the kid's routines and the hands' animation
// events. The chores come with the level set-ups; until then each event is only noted.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::HideCFCanvas() {}

void ReferenceManager::SetBabyCry() {}

void ReferenceManager::PlayKidWalkRoomAnim() {}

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
