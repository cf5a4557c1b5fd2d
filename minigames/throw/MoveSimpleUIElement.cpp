/*
 * Slides a UI element to endPos after a delay. StartMovement places it and queues Go, Go sets
 * start, and FixedUpdate moves it while start is set, then destroys or hides it on arrival as the
 * flags allow.
 */
#include "minigames/throw/MoveSimpleUIElement.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(MoveSimpleUIElement)

void MoveSimpleUIElement::BindMethods(wm::MethodTable& t) {
    t.Add("StartMovement", &MoveSimpleUIElement::StartMovement);
    t.Add("Go", &MoveSimpleUIElement::Go);
}

void MoveSimpleUIElement::visit(wm::FieldVisitor& v) {
    v.field("startPos", startPos);
    v.field("endPos", endPos);
    v.field("delay", delay);
    v.field("speed", speed);
    v.field("ignoreStartPos", ignoreStartPos);
    v.field("dontDestroy", dontDestroy);
    v.field("dontHide", dontHide);
    v.field("disableParentAnimator", disableParentAnimator);
    v.field("start", start);
}

void MoveSimpleUIElement::StartMovement() {
    // Holds the element still during the delay, even when a slide was already under way.
    start = false;
    if (!ignoreStartPos && startPos) transform()->SetPosition(startPos->transform()->position());
    Invoke("Go", delay);
}

void MoveSimpleUIElement::Go() {
    if (disableParentAnimator)
        if (auto* parent = transform()->parent())
            if (auto* animator = parent->gameObject()->GetComponentInParent<wm::Animator>()) animator->SetEnabled(false);
    start = true;
}

void MoveSimpleUIElement::FixedUpdate() {
    if (!start || !endPos) return;
    const glm::vec3 here = transform()->position();
    const glm::vec3 there = endPos->transform()->position();
    const glm::vec3 gap = there - here;
    const float distance = glm::length(gap);
    if (distance > kArrived) {
        // Speed 10 covers 100 units a second, or 2 in a step of 0.02 s; a step longer than the gap
        // lands exactly on the end.
        const float step = speed * speed * wm::Time::fixedDeltaTime();
        transform()->SetPosition(step >= distance ? there : here + gap / distance * step);
        return;
    }
    start = false;
    // With both flags false it is destroyed and hidden; dontDestroy alone leaves it hidden for
    // another use.
    if (!dontDestroy) wm::Destroy(gameObject());
    if (!dontHide) gameObject()->SetActive(false);
}

}  // namespace ThrowGame
