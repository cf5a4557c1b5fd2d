#pragma once
// Where the player stands in the story: the plan and the position in it, read from the saved
// keys and checked against the plans, so every chapter and the home menu start from one answer.

#include <vector>

#include "core/LevelN.h"

struct StoryPosition {
    int plan = 0;
    int position = 0;
    bool mended = false;  // the saved keys were damaged or out of range

    // Plan `plan`, position `position` when the plans hold that level. A position past the end
    // of a plan it holds is that plan's end: the next plan's start (the last plan's last level).
    // Anything else (damaged, negative, no such plan) starts the story again at plan 1 (plan 0
    // when there is only one), position 0. Either mend says why once.
    static StoryPosition Checked(int plan, int position, const std::vector<LevelN>& plans);
    // The saved "cpKey" and "cp_level_key", checked; a key holding other than a number is
    // damaged. Writes nothing, so what is saved stays until the story moves on.
    static StoryPosition Saved(const std::vector<LevelN>& plans);

private:
    static StoryPosition PastTheEnd(int plan, int position, const std::vector<LevelN>& plans);
};
