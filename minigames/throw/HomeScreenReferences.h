#pragma once
// The throw game's home screen: where the player stands in the current block of five levels
// and the pictures of this level's and the next level's place.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace ThrowGame {

class HomeScreenReferences : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(HomeScreenReferences, wm::MonoBehaviour, "HomeScreenReferences")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> statusBars;  // one child per level of the block
    wm::Ref<wm::Image> currentLevelRender, nextLevelRender;
    wm::Ref<wm::Transform> arrow;
    std::string render1, render2, render3, greenRender, yellowRender;  // sprites
    int currentLevel = 1;

    void OnEnable() override;
    void UpdateHomeScreenLevelsStatus();
    void SetEnvCurrentAndNextRenders(int level);

private:
    void MarkStatusBars();
    void PlaceArrow(wm::Transform* bar);
    wm::TweenHandle bob_;
};

}  // namespace ThrowGame
