#pragma once
// Picks the story bar that fits the plan: the short bar below eight levels, else the
// scrolling ten-cell bar, scrolled to the half that holds the level just finished.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class BarsHandler : public wm::MonoBehaviour {
    WM_COMPONENT(BarsHandler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> barController, barControllerfor10, scrollbar;

    static constexpr int kShortBarLevels = 8;

    void Start() override;
};
