#pragma once
// Where a story plan's chat cut-scene plays: the chat line before which it starts (-1: the
// plan has none) and which of the game manager's video paths it shows.

#include "engine/core/FieldVisitor.h"

struct CutSceneData {
    int playAtPosition = -1;
    int videoIndex = 0;

    void visit(wm::FieldVisitor& v) {
        v.field("playAtPosition", playAtPosition);
        v.field("videoIndex", videoIndex);
    }
};
