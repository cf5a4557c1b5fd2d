#pragma once
// Lines its children up from top to bottom.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace wm {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    WM_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
protected:
    int mainAxis() const override { return 1; }
};

}  // namespace wm
