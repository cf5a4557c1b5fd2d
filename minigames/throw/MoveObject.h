#pragma once
// The glass-slide finish: struck by the diaper, the boss's seat slides through a row of panes,
// one score mark for each, and the fifth throws the boss off and wins the level.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class MoveObject : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(MoveObject, wm::MonoBehaviour, "ThrowGame.MoveObject")
public:
    static constexpr int kGlassLayer = 15, kPanesToWin = 5;

    void visit(wm::FieldVisitor& v) override;

    float moveSpeed = 5;
    wm::Ref<wm::GameObject> finishLine;  // its children are the score marks
    wm::Ref<wm::GameObject> chair, kinemeticPoint;
    int score = 0;
    bool move = true;

    void Update() override;
    void OnTriggerEnter(wm::Collider* other) override;

private:
    void Finish();
};

}  // namespace ThrowGame
