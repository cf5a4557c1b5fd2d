#pragma once
// Spawns boosters at its points: a time-based one every interval, up to a number alive at
// once, and either kind on request.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "frontend/BaseBooster.h"

class BoosterManager : public wm::MonoBehaviour {
    WM_COMPONENT(BoosterManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> timeBasedBoosterPrefab, eventBasedBoosterPrefab;
    std::vector<glm::vec3> spawnPositions;
    float spawnInterval = 5;
    float spawnTimer = 0;
    // Boosters that are never touched would pile up for ever: the timer spawns no more than these.
    int maxLiveBoosters = 3;

    void Update() override;
    void SpawnSpecificBooster(BoosterType type);
    int LiveBoosters();

private:
    std::vector<wm::Ref<wm::GameObject>> spawned_;
};
