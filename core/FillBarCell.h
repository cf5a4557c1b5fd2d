#pragma once
// One cell of the story level bar, as the scene lays it out.

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

struct FillBarCell {
    wm::Ref<wm::GameObject> barCell;
    wm::Ref<wm::Image> barCompleteLine;  // joins this cell to the next
    wm::Ref<wm::Image> barFillProgress;
    wm::Ref<wm::Image> hoverImage;  // the highlight of the cell reached next
    wm::Ref<wm::GameObject> levelNumberhighlighted;  // its first child marks it on the long bar

    void visit(wm::FieldVisitor& v) {
        v.field("barCell", barCell);
        v.field("barCompleteLine", barCompleteLine);
        v.field("barFillProgress", barFillProgress);
        v.field("hoverImage", hoverImage);
        v.field("levelNumberhighlighted", levelNumberhighlighted);
    }
};
