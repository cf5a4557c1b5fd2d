#pragma once
// What a person can see and press on screen, as the script verbs and tests ask it.
// Visible means active, under enabled canvases, not faded out to alpha 0 by canvas
// groups, and at least partly on screen (inside the masks above it).

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace wm {

class Button;

class UiQuery {
public:
    struct ShownText {
        GameObject* object;
        std::string text;  // without rich-text tags
    };

    // Every visible, enabled text with something to read, in draw order.
    static std::vector<ShownText> VisibleTexts();
    // Every visible, enabled and interactable button, in draw order.
    static std::vector<Button*> VisibleButtons();
    // The words of the first active text at or under the object; empty when it has none.
    static std::optional<std::string> LabelOf(GameObject* object);
    static bool IsVisible(GameObject* object);
    // Where a person would tap it: the centre of its visible part; empty when not visible.
    static std::optional<glm::vec2> TapPoint(GameObject* object);
};

}  // namespace wm
