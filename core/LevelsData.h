#pragma once
// A scene singleton that marks a chapter scene holding level data; it keeps no state.

#include "core/Singleton.h"

class LevelsData : public Singleton<LevelsData> {
    WM_COMPONENT(LevelsData, Singleton<LevelsData>)
};
