/*
 * Keeps a running texture offset, starting from the material's own so that the surface does not
 * jump, and writes it back on each fixed step. Without a renderer or material nothing is drawn
 * from it, though the offset still advances.
 */
#include "minigames/arcade/waterslide/animatedwater.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(animatedwater)

void animatedwater::visit(wm::FieldVisitor& v) {
    v.field("speedX", speedX);
    v.field("speedY", speedY);
}

void animatedwater::Start() {
    auto* surface = GetComponent<wm::Renderer>();
    const auto material = surface ? surface->material() : nullptr;
    if (!material) return;
    const glm::vec2 offset = material->mainTextureOffset();
    curX = offset.x;
    curY = offset.y;
}

void animatedwater::FixedUpdate() {
    // At the default 0.1 a second, a 0.02 s step moves the texture by 0.002.
    curX += wm::Time::fixedDeltaTime() * speedX;
    curY += wm::Time::fixedDeltaTime() * speedY;
    auto* surface = GetComponent<wm::Renderer>();
    if (const auto material = surface ? surface->material() : nullptr) material->SetTextureOffset("_MainTex", {curX, curY});
}

}  // namespace WaterSlide
