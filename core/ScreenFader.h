#pragma once
// A full-screen fader: each time it is shown its image turns fully opaque in its own colour.

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

class ScreenFader : public wm::MonoBehaviour {
    WM_COMPONENT(ScreenFader, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> image;  // set in the scene for the first showing, which comes before the start
    wm::Color fadingColor;

    void Start() override;
    void OnEnable() override;
};
