/*
 * In Start, stores the Image on its own object as the health of the opponent found from its
 * transform, or does nothing without one.
 */
#include "minigames/throw/SetRef.h"

#include "engine/ui/Image.h"
#include "minigames/throw/OpponentController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(SetRef)

void SetRef::Start() {
    if (auto* opponent = OpponentController::Above(transform()))
        opponent->health = gameObject()->GetComponent<wm::Image>();
}

}  // namespace ThrowGame
