// What the UI queries read off controls: a button's label, wherever its text sits.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

using UiQueries = UiFixture;

// The label is the first text among active objects, the control's own first, then depth first.
TEST_F(UiQueries, ALabelIsTheFirstActiveTextOnTheControlOrBelowIt) {
    // The children field holds a JSON array that is pasted into the scene below. The label is
    // optional so that a control without active text can be told apart from one whose text is
    // empty.
    struct Case {
        const char* what;
        const char* children;
        std::optional<std::string> label;
    };
    const Case cases[] = {
        {"a text two levels down", R"([{"name": "Frame", "children": [
            {"name": "Caption", "components": [{"type": "Text", "fields": {"text": "Play"}}]}]}])", "Play"},
        {"an inactive branch passed over", R"([
            {"name": "Old", "active": false, "components": [{"type": "Text", "fields": {"text": "Old"}}]},
            {"name": "New", "components": [{"type": "Text", "fields": {"text": "New"}}]}])", "New"},
        {"the first branch before a later one", R"([
            {"name": "A", "children": [{"name": "T", "components": [{"type": "Text", "fields": {"text": "First"}}]}]},
            {"name": "B", "components": [{"type": "Text", "fields": {"text": "Second"}}]}])", "First"},
        {"rich text read plain", R"([{"name": "T", "components": [
            {"type": "Text", "fields": {"text": "<b>Next</b>", "richText": true}}]}])", "Next"},
        {"only inactive text", R"([{"name": "T", "active": false,
            "components": [{"type": "Text", "fields": {"text": "Hidden"}}]}])", std::nullopt},
    };
    for (const Case& c : cases) {
        // The button has no text of its own in these cases, so what is found must come from below
        // it.
        UiFixture::Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Button"}],
             "children": )" + std::string(c.children) + R"(}]}])");
        // The query runs straight after the build, with no frame in between, so it reads the
        // objects themselves and not the result of a layout.
        EXPECT_EQ(UiQuery::LabelOf(Get<Button>("Canvas/B")->gameObject()), c.label) << c.what;
        // Each case uses the same names, so the old canvas has to go before the next build;
        // otherwise the path could find the earlier button.
        World::DestroyImmediate(World::FindByPath("Canvas"));
    }
    // A missing object gives no label instead of failing, so callers may pass on a lookup that
    // found nothing.
    EXPECT_EQ(UiQuery::LabelOf(nullptr), std::nullopt);
}

}  // namespace
}  // namespace wm::test
