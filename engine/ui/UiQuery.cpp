/*
 * Answers what is shown and where to tap, laying the UI out anew on each call instead of caching
 * it. The two list queries filter a walk of the whole tree, while IsVisible and TapPoint describe
 * one object through its ancestors. LabelOf does no layout and tests only active state, so it can
 * return words that are not on screen.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace wm {

namespace {

// The first text on the object or below it among active objects, depth first, found by the
// engine's type records (a failed dynamic_cast per component compares type names).
Text* TextIn(const GameObject* object) {
    if (!object->activeInHierarchy()) return nullptr;
    // A disabled or empty text still ends the search here, hiding any text further down.
    if (auto* text = UiTree::ComponentOf<Text>(object)) return text;
    for (Transform* child : object->transform()->children())
        if (Text* text = TextIn(child->gameObject())) return text;
    return nullptr;
}

}  // namespace

std::vector<UiQuery::ShownText> UiQuery::VisibleTexts() {
    std::vector<ShownText> shown;
    UiTree::Walk([&](const UiNode& node) {
        auto* text = UiTree::ComponentOf<Text>(node.object);
        // The canvas groups' alpha is already tested by visible(); the product also drops a text
        // whose own colour has alpha 0.
        if (!text || !text->enabled() || !node.visible() || text->drawColor().a * node.alpha <= 0) return;
        std::string words = text->plainText();
        if (!words.empty()) shown.push_back({node.object, std::move(words)});
    });
    return shown;
}

std::vector<Button*> UiQuery::VisibleButtons() {
    std::vector<Button*> buttons;
    UiTree::Walk([&](const UiNode& node) {
        auto* button = UiTree::ComponentOf<Button>(node.object);
        if (button && button->enabled() && button->interactable() && node.interactable && node.visible())
            buttons.push_back(button);
    });
    return buttons;
}

std::optional<std::string> UiQuery::LabelOf(GameObject* object) {
    Text* text = object ? TextIn(object) : nullptr;
    if (!text) return std::nullopt;
    // A text without words gives an empty string; nullopt means that no text was found.
    return text->plainText();
}

bool UiQuery::IsVisible(GameObject* object) {
    const auto node = UiTree::Describe(object);
    return node && node->visible();
}

std::optional<glm::vec2> UiQuery::TapPoint(GameObject* object) {
    const auto node = UiTree::Describe(object);
    if (!node || !node->visible()) return std::nullopt;
    // Clipping shifts the centre: a box from x = -100 to 300, cut by the screen at 0, is tapped at
    // 150, not 100.
    return node->visibleRect().center();
}

}  // namespace wm
