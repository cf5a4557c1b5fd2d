/*
 * Gives the text in two forms, plain words and styled runs, both worked out from the raw string at
 * each call.
 */
#include "engine/ui/Text.h"

namespace wm {

WM_REGISTER_COMPONENT(Text)

std::string Text::plainText() const { return richText ? RichText::Strip(text) : text; }

std::vector<RichTextRun> Text::runs() const {
    if (richText) return RichText::Parse(text);
    // An empty text has no run, rather than one empty run.
    if (text.empty()) return {};
    RichTextRun run;
    run.text = text;
    return {run};
}

void Text::visit(FieldVisitor& v) {
    Graphic::visit(v);
    v.field("text", text);
    v.field("fontSize", fontSize);
    v.field("alignment", alignment);
    v.field("richText", richText);
    v.field("resizeTextMinSize", resizeTextMinSize);
}

}  // namespace wm
