#pragma once
// A main trait of the traits panel and the scores grouped under it.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

// One score shown under a main trait: `id` is a TraitType value.
struct SubTrait {
    int id = 0;
    std::string name;
    float traitCurrentPoints = 0;
    std::string subTraitIcon;  // sprite path

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("traitCurrentPoints", traitCurrentPoints);
        v.field("subTraitIcon", subTraitIcon);
    }
};

struct Trait {
    int id = 0;
    std::string name;
    float traitCurrentPoints = 0;
    int subtractId = 0;
    std::string traitIcon;  // sprite path
    std::vector<SubTrait> subtraits;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("traitCurrentPoints", traitCurrentPoints);
        v.field("subtractId", subtractId);
        v.field("traitIcon", traitIcon);
        v.field("subtraits", subtraits);
    }
};
