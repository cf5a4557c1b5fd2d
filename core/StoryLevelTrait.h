#pragma once
// What the story levels award: per plan, per level position, the amounts raised per trait.

#include <string>
#include <vector>

#include "core/TraitType.h"
#include "engine/core/FieldVisitor.h"

struct TraitAmount {
    TraitType type = TraitType::Strength;
    int traitIncreaseAmount = 0;

    void visit(wm::FieldVisitor& v) {
        v.field("type", type);
        v.field("traitIncreaseAmount", traitIncreaseAmount);
    }
};

struct LevelTrait {
    int baseTraitId = 0;  // index into the game manager's gameTraits
    std::string title;
    std::string msg;
    std::vector<TraitAmount> traitsamount;

    void visit(wm::FieldVisitor& v) {
        v.field("baseTraitId", baseTraitId);
        v.field("title", title);
        v.field("msg", msg);
        v.field("traitsamount", traitsamount);
    }
};

struct StoryLevelTrait {
    int id = 0;
    std::vector<LevelTrait> traits;  // one per level position of the plan

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("traits", traits);
    }
};
