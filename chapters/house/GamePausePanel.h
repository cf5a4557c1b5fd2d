#pragma once
// On the house's pause panel: whether its skip-level button can be pressed. On the very
// first level it can only once the control tutorial is no longer pending.

#include "engine/core/MonoBehaviour.h"

class GamePausePanel : public wm::MonoBehaviour {
    WM_COMPONENT(GamePausePanel, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("btnSkip", btnSkip); }
    void OnEnable() override;

    wm::Ref<wm::GameObject> btnSkip;
};
