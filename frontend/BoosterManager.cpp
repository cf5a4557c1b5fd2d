/*
 * Adds up frame time until spawnInterval is reached, then asks for one time-based booster unless
 * maxLiveBoosters are already present. Timer and outside requests both end in
 * SpawnSpecificBooster, which records each new object in spawned_, the list LiveBoosters counts.
 * Outside requests skip the cap, yet their boosters count towards it.
 */
#include "frontend/BoosterManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(BoosterManager)

void BoosterManager::visit(wm::FieldVisitor& v) {
    v.field("timeBasedBoosterPrefab", timeBasedBoosterPrefab);
    v.field("eventBasedBoosterPrefab", eventBasedBoosterPrefab);
    v.field("spawnPositions", spawnPositions);
    v.field("spawnInterval", spawnInterval);
    v.field("maxLiveBoosters", maxLiveBoosters);
}

int BoosterManager::LiveBoosters() {
    // References that have become null are dropped first, so the size is the live count.
    std::erase_if(spawned_, [](const wm::Ref<wm::GameObject>& b) { return b == nullptr; });
    return static_cast<int>(spawned_.size());
}

void BoosterManager::Update() {
    spawnTimer += wm::Time::deltaTime();
    if (spawnTimer < spawnInterval) return;
    // The timer restarts even when the cap blocks a spawn, so a freed place waits for the next
    // full interval.
    spawnTimer = 0;
    if (LiveBoosters() < maxLiveBoosters) SpawnSpecificBooster(BoosterType::TimeBased);
}

void BoosterManager::SpawnSpecificBooster(BoosterType type) {
    if (type != BoosterType::TimeBased && type != BoosterType::EventBased) {
        wm::Log::Warning("Invalid booster type selected.");
        return;
    }
    const wm::Ref<wm::GameObject>& prefab = type == BoosterType::TimeBased ? timeBasedBoosterPrefab : eventBasedBoosterPrefab;
    if (!prefab) return;
    wm::GameObject* booster = wm::Instantiate(prefab.get());
    if (!spawnPositions.empty())
        booster->transform()->SetPosition(
            spawnPositions[static_cast<size_t>(wm::Random::Range(0, static_cast<int>(spawnPositions.size())))]);
    booster->SetActive(true);
    spawned_.emplace_back(booster);
}
