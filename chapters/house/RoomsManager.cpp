#include "chapters/house/RoomsManager.h"

#include "chapters/house/EnvironmentManager.h"
#include "core/VariableConstants.h"
#include "engine/scene/SceneManager.h"

WM_REGISTER_COMPONENT(RoomsManager)

void RoomsManager::BindMethods(wm::MethodTable& t) {
    t.Add("SetupRooms", &RoomsManager::SetupRooms);
    t.Add("LoadNewKidsRoom", &RoomsManager::LoadNewKidsRoom);
    t.Add("LoadNewBabyRoom", &RoomsManager::LoadNewBabyRoom);
    t.Add("LoadNewKitchenRoom", &RoomsManager::LoadNewKitchenRoom);
    t.Add("LoadSceneAdditively", &RoomsManager::LoadSceneAdditively);
    t.Add("ShowDay", &RoomsManager::ShowDay);
    t.Add("ShowNight", &RoomsManager::ShowNight);
    t.Add("ChangeLight", &RoomsManager::ChangeLight);
#ifndef NDEBUG
    t.Add("getKeys", &RoomsManager::getKeys);
#endif
}

void RoomsManager::visit(wm::FieldVisitor& v) {
    v.field("roomsData", roomsData);
    v.field("sceneNames", sceneNames);
}

void RoomsManager::OnEnable() {
    for (RoomData& room : roomsData) room.isUnlocked = true;
}

void RoomsManager::SetupRooms() {
    Invoke("LoadNewKidsRoom", 0);
    Invoke("LoadNewBabyRoom", 0.1f);
    Invoke("LoadNewKitchenRoom", 0.2f);
    Invoke("ShowNight", 0.7f);
}

// Old room `index` of the environment goes, and its renovated scene comes in beside the
// house. Indices the scene lists do not reach are skipped.
void RoomsManager::LoadRoom(int index) {
    EnvironmentManager* env = EnvironmentManager::Instance();
    if (!env) return;
    if (index < static_cast<int>(env->oldRooms.size()) && env->oldRooms[index]) env->oldRooms[index]->SetActive(false);
    if (index < static_cast<int>(sceneNames.size())) LoadSceneAdditively(sceneNames[index]);
}

void RoomsManager::LoadSceneAdditively(const std::string& sceneName) {
    wm::SceneManager::LoadScene(sceneName, wm::LoadSceneMode::Additive);
}

// Both follow the light type of the running chapter: night after a switch to the night
// chapter, else day.
void RoomsManager::ShowDay() { ChangeLight(VariableConstants::LightType()); }

void RoomsManager::ShowNight() { ChangeLight(VariableConstants::LightType()); }

void RoomsManager::ChangeLight(int id) {
    if (onLightChange.HasSubscribers()) onLightChange.Raise(id);
}

#ifndef NDEBUG
void RoomsManager::getKeys() {
    VariableConstants::UpdateKeys(100);
    VariableConstants::UpdateCoins(1000);
}
#endif
