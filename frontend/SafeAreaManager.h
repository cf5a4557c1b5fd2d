#pragma once
// While enabled, gives every listed rectangle the anchors the safe-area fitter applied.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "frontend/SafeAreaObject.h"

class SafeAreaManager : public wm::MonoBehaviour {
    WM_COMPONENT(SafeAreaManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("safeAreaObjects", safeAreaObjects); }

    std::vector<SafeAreaObject> safeAreaObjects;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSafeAreaMarked(glm::vec2 anchorMin, glm::vec2 anchorMax);
    int subscription_ = 0;
};
