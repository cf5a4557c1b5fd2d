#pragma once
// The rivals' manager: its children are the rivals' followers, placed one step of progress
// apart, each rival named and coloured by chance; it holds them back and lets them go.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"

namespace WaterSlide {

class AIController;

class AIManager : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(AIManager, wm::MonoBehaviour, "WaterSlide.AIManager")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void InitializeAIs();
    void ReleaseAIs();
    void Reset();
    // The rival riding each child's follower, in child order (missing ones skipped).
    std::vector<AIController*> Rivals() const;

    double initialPercent = 0, percentStep = 0;
    std::vector<std::string> aiNames;
    std::vector<wm::Color> aiNamesColors;
};

}  // namespace WaterSlide
