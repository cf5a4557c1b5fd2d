#pragma once
// The chapter list of the home menu: shows the coin total afresh each time it opens.

#include "engine/core/MonoBehaviour.h"

class ChaptersList : public wm::MonoBehaviour {
    WM_COMPONENT(ChaptersList, wm::MonoBehaviour)
public:
    void OnEnable() override;
};
