#pragma once
// The category of every level of every story plan: sub-level i stands for level i of the plan
// and names its category by position in that rank's category list.

#include <vector>

#include "engine/core/FieldVisitor.h"

struct LevelSingle {
    int cat_id = 0;
    int level_id = 0;

    void visit(wm::FieldVisitor& v) {
        v.field("cat_id", cat_id);
        v.field("level_id", level_id);
    }
};

struct LevelPlan {
    int type = 0;
    std::vector<LevelSingle> subLevels;

    void visit(wm::FieldVisitor& v) {
        v.field("type", type);
        v.field("subLevels", subLevels);
    }
};

struct LevelPlanData {
    std::vector<LevelPlan> levelPlans;

    void visit(wm::FieldVisitor& v) { v.field("levelPlans", levelPlans); }
};
