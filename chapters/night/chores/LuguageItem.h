#pragma once
// One pair of the suitcase puzzle: a piece, the slot it fits and the slot's highlight.

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

struct LuguageItem {
    wm::Ref<wm::GameObject> Interactable, ReceiveablePair, IndicatorRef;
    void visit(wm::FieldVisitor& v) {
        v.field("Interactable", Interactable);
        v.field("ReceiveablePair", ReceiveablePair);
        v.field("IndicatorRef", IndicatorRef);
    }
};
