#pragma once
// The cots game's timed hint: it shows from the start until the player's first delivery, then
// hides after each action and shows again once the player has been idle a while; its text
// tells how many babies are left when the game asks.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "frontend/InstructionController.h"

class ChildCarePopupHandler : public wm::MonoBehaviour {
    WM_COMPONENT(ChildCarePopupHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<InstructionController> instructionController;
    float duration = 2.5f;
    // Written by the games; they start once per run of the program.
    static inline float currentTime = 0;
    static inline bool setInstructionText = false, isStartTime = true;

    void Start() override;
    void ResetCounter() { currentTime = 0; }
    // One step of the hint's timer.
    void Step();

private:
    wm::Coroutine Timer();
};
