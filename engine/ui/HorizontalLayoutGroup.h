#pragma once
// Lines its children up from left to right.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace wm {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    WM_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
protected:
    int mainAxis() const override { return 0; }
};

}  // namespace wm
