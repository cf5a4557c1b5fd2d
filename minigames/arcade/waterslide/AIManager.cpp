/*
 * Places the rivals' followers along the slide, draws their names and colours, and switches their
 * `canFollow` flag. It relies on the tree's shape: each child carries a follower, and that child's
 * first child carries the AIController.
 */
#include "minigames/arcade/waterslide/AIManager.h"

#include "engine/anim/SplineFollower.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "minigames/arcade/waterslide/AIController.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(AIManager)

void AIManager::visit(wm::FieldVisitor& v) {
    v.field("initialPercent", initialPercent);
    v.field("percentStep", percentStep);
    v.field("aiNames", aiNames);
    v.field("aiNamesColors", aiNamesColors);
}

void AIManager::Start() { InitializeAIs(); }

std::vector<AIController*> AIManager::Rivals() const {
    std::vector<AIController*> out;
    for (wm::Transform* child : transform()->children())
        if (child->childCount() > 0)
            if (auto* rival = child->GetChild(0)->GetComponent<AIController>()) out.push_back(rival);
    return out;
}

void AIManager::InitializeAIs() {
    const auto& children = transform()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        // Progress goes by child index, whether or not a rival is found below: from 0.05 with a
        // step of 0.02, the third child starts at 0.09.
        if (auto* follower = children[i]->GetComponent<wm::SplineFollower>())
            follower->SetPercent(initialPercent + percentStep * static_cast<double>(i));
        auto* rival = children[i]->childCount() > 0 ? children[i]->GetChild(0)->GetComponent<AIController>() : nullptr;
        if (!rival || !rival->nameText) continue;
        // Each draw is independent, so two rivals can get the same name or colour. An empty list
        // leaves the label as it was.
        if (!aiNames.empty()) rival->nameText->text = aiNames[wm::Random::Range(0, static_cast<int>(aiNames.size()))];
        if (!aiNamesColors.empty())
            rival->nameText->color = aiNamesColors[wm::Random::Range(0, static_cast<int>(aiNamesColors.size()))];
    }
}

void AIManager::ReleaseAIs() {
    for (AIController* rival : Rivals()) rival->canFollow = true;
}

void AIManager::Reset() {
    for (AIController* rival : Rivals()) {
        // An exploded rival has switched its own object off and cleared its name, so it is turned
        // on here and named again below.
        rival->gameObject()->SetActive(true);
        rival->canFollow = false;
    }
    InitializeAIs();
}

}  // namespace WaterSlide
