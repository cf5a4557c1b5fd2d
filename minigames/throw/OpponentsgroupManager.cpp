/*
 * Finds the child that carries EnemiesHere and lists that child's own children twice: a full roll
 * and a list of those alive. Both are filled together on waking and again shortly after; from then
 * on RemoveAlive shortens only the alive list.
 */
#include "minigames/throw/OpponentsgroupManager.h"

#include <algorithm>

#include "minigames/throw/EnemiesHere.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(OpponentsgroupManager)

void OpponentsgroupManager::BindMethods(wm::MethodTable& t) {
    // Invoke finds the method by this string, so it must match the one Awake passes.
    t.Add("InitializeEnemies", &OpponentsgroupManager::InitializeEnemies);
}

void OpponentsgroupManager::visit(wm::FieldVisitor& v) {
    v.field("Enemies", Enemies);
    v.field("startPoint", startPoint);
    v.field("endPoint", endPoint);
    v.field("civilians", civilians);
}

void OpponentsgroupManager::Awake() {
    for (int i = 0; i < transform()->childCount(); ++i)
        if (transform()->GetChild(i)->gameObject()->GetComponent<EnemiesHere>()) Enemies = transform()->GetChild(i);
    InitializeEnemies();
    // Again once the opponents that give way to newer models have gone.
    Invoke("InitializeEnemies", 0.002f);
}

void OpponentsgroupManager::InitializeEnemies() {
    aliveEnemies.clear();
    allEnemies.clear();
    // With no holder found, both lists stay empty.
    if (!Enemies) return;
    for (int i = 0; i < Enemies->childCount(); ++i) aliveEnemies.emplace_back(Enemies->GetChild(i));
    allEnemies = aliveEnemies;
}

bool OpponentsgroupManager::RemoveAlive(wm::Transform* opponent) {
    const auto before = aliveEnemies.size();
    std::erase_if(aliveEnemies, [opponent](const Tf& t) { return t.get() == opponent; });
    // The size check makes the answer true once only: with one opponent left the first call goes
    // from 1 to 0 and returns true, a repeat goes from 0 to 0 and returns false.
    return before != aliveEnemies.size() && aliveEnemies.empty();
}

}  // namespace ThrowGame
