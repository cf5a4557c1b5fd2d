#pragma once
// The root of a drag-and-sort game: what its host hears when the game is won, and the game's own
// camera, switched off once the win is told.

#include <functional>

#include "engine/core/MonoBehaviour.h"

class EggController : public wm::MonoBehaviour {
    WM_COMPONENT(EggController, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::function<void()> OnCompleteEvent;
    wm::Ref<wm::GameObject> interactableCam;

    // The end of the win: the host told once, then the game's camera off.
    void OnGameWon();

private:
    bool won_ = false;
};
