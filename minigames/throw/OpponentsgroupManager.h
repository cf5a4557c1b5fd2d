#pragma once
// One group of opponents along the throw game's path: all of them, and those still standing.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class OpponentsgroupManager : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(OpponentsgroupManager, wm::MonoBehaviour, "OpponentsgroupManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Tf = wm::Ref<wm::Transform>;
    Tf Enemies, startPoint, endPoint;
    std::vector<Tf> aliveEnemies, allEnemies, civilians;

    void Awake() override;
    void InitializeEnemies();
    // Takes a killed opponent off the standing list; true when that empties the group.
    bool RemoveAlive(wm::Transform* opponent);
};

}  // namespace ThrowGame
