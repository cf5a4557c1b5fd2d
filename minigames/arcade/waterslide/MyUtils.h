#pragma once
// The race's canvas-group switches: shown groups are opaque and take pointer rays.

#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace WaterSlide {

class MyUtils {
public:
    static void EnableCG(wm::CanvasGroup* group);
    static void DisableCG(wm::CanvasGroup* group);
    static void HideAllCGs(const std::vector<wm::Ref<wm::CanvasGroup>>& groups);
};

}  // namespace WaterSlide
