#pragma once
// Holds the game-over dialog's objects for the scene; it does nothing by itself.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class GameOverDialogHandle : public wm::MonoBehaviour {
    WM_COMPONENT(GameOverDialogHandle, wm::MonoBehaviour)
public:
    wm::Ref<wm::GameObject> dialogObjects;
    void visit(wm::FieldVisitor& v) override { v.field("dialogObjects", dialogObjects); }
};
