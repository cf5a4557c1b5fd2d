#pragma once
// Asks its booster manager for a booster when a game event calls for one.

#include "engine/core/MonoBehaviour.h"
#include "frontend/BoosterManager.h"

class GameEventManager : public wm::MonoBehaviour {
    WM_COMPONENT(GameEventManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) {
        t.Add("TriggerBoosterSpawn", &GameEventManager::TriggerBoosterSpawnByNumber);
    }
    void visit(wm::FieldVisitor& v) override { v.field("boosterManager", boosterManager); }

    wm::Ref<BoosterManager> boosterManager;

    void TriggerBoosterSpawn(BoosterType type) {
        if (boosterManager) boosterManager->SpawnSpecificBooster(type);
    }
    void TriggerBoosterSpawnByNumber(int type) { TriggerBoosterSpawn(static_cast<BoosterType>(type)); }
};
