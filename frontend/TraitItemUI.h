#pragma once
// One row of the level-complete screen's traits panel: the row itself, the trait's name,
// the amount the level added to it and the trait's icon.

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct TraitItemUI {
    wm::Ref<wm::GameObject> item;
    wm::Ref<wm::Text> txtTraitName, txtTraitAmount;
    wm::Ref<wm::Image> traitIcon;

    void visit(wm::FieldVisitor& v) {
        v.field("item", item);
        v.field("txtTraitName", txtTraitName);
        v.field("txtTraitAmount", txtTraitAmount);
        v.field("traitIcon", traitIcon);
    }
};
