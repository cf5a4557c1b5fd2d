#pragma once
// Applies the store's choice of eyes, hair colour and skin colour to a baby model, on each
// part's own copy of its first material.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Texture.h"
#include "player/BabyAttributes.h"

class BabyStoreAttributes : public wm::MonoBehaviour {
    WM_COMPONENT(BabyStoreAttributes, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("b_attribs", b_attribs); }

    BabyAttributes b_attribs;

    void ChangeBabyEyeAttributes(std::shared_ptr<wm::Texture> texture);
    void ChangeBabyHairAttributes(const wm::Color& color);
    // Skin, pajama and the right eye, in that order; the left eye keeps its colour.
    void ChangeBabySkinAttributes(const wm::Color& color);
};
