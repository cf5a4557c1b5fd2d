#pragma once
// A line or block of words on a canvas, with rich-text colour tags when richText is on. Words
// wrap at the box's width, and a text too big for its box shrinks down to resizeTextMinSize.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace wm {

class Text final : public Graphic {
    WM_COMPONENT(Text, Graphic)
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    int resizeTextMinSize = 10;

    // What a reader sees: without the tags when rich text is on.
    std::string plainText() const;
    // The styled stretches the renderer draws; one plain run when rich text is off.
    std::vector<RichTextRun> runs() const;

    void visit(FieldVisitor& v) override;
};

}  // namespace wm
