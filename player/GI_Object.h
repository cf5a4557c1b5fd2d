/*
 * Keeps a renderer reference, which may be empty, beside two numbers and hands all three to a
 * field visitor.
 */
#pragma once
// One renderer the colour changer tints.

#include "engine/core/FieldVisitor.h"
#include "engine/render/Renderer.h"

struct GI_Object {
    float color = 0, brightness = 0;
    wm::Ref<wm::Renderer> _renderer;

    void visit(wm::FieldVisitor& v) {
        v.field("color", color);
        v.field("brightness", brightness);
        v.field("_renderer", _renderer);
    }
};
