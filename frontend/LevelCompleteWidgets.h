#pragma once
// The show, button and tween steps the level-complete screen's sources share; every one
// does nothing to an object that is absent.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lc {

inline void Show(const wm::Ref<wm::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

inline void ShowTitle(const wm::Ref<wm::Text>& title, bool shown) {
    if (title) title->gameObject()->SetActive(shown);
}

inline wm::Button* ButtonOf(const wm::Ref<wm::GameObject>& o) { return o ? o->GetComponent<wm::Button>() : nullptr; }

inline void SetInteractable(const wm::Ref<wm::GameObject>& o, bool value) {
    if (auto* button = ButtonOf(o)) button->SetInteractable(value);
}

inline wm::GameObject* FirstChildOf(const wm::Ref<wm::GameObject>& o) {
    return o && o->transform()->childCount() > 0 ? o->transform()->GetChild(0)->gameObject() : nullptr;
}

// The row a button slides in with: its parent.
inline wm::RectTransform* RowOf(const wm::Ref<wm::GameObject>& o) {
    wm::Transform* parent = o ? o->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<wm::RectTransform>() : nullptr;
}

// Slides `row` to `to` in `seconds`, then runs `then`; false when there is no row.
inline bool Slide(wm::RectTransform* row, glm::vec2 to, float seconds, std::function<void()> then) {
    if (!row) return false;
    wm::Ref<wm::RectTransform> ref(row);
    wm::Tweens::To<glm::vec2>(
        row, [ref] { return ref ? ref->anchoredPosition() : glm::vec2(0); },
        [ref](glm::vec2 at) {
            if (ref) ref->SetAnchoredPosition(at);
        },
        to, seconds)
        ->OnComplete(std::move(then));
    return true;
}

// Shrinks `o` to nothing in `seconds`, hides it, puts it back at `restScale` and runs `then`.
inline void ShrinkAway(const wm::Ref<wm::GameObject>& o, float seconds, float restScale = 1,
                       std::function<void()> then = nullptr) {
    if (!o) {
        if (then) then();
        return;
    }
    wm::Ref<wm::GameObject> ref = o;
    wm::Tweens::Scale(o->transform(), 0.0f, seconds)->OnComplete([ref, restScale, then] {
        if (ref) {
            ref->SetActive(false);
            ref->transform()->SetLocalScale(glm::vec3(restScale));
        }
        if (then) then();
    });
}

}  // namespace lc
