/*
 * Hands each of the hub's fields to the visitor under a fixed name; the class holds no other
 * logic, so readers go straight to its public fields.
 */
#include "minigames/throw/ReferenceManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ReferenceManager)

void ReferenceManager::visit(wm::FieldVisitor& v) {
    // The string is the field's name to the visitor and does not follow a rename of the C++
    // member. A new member needs its own line here to be visited.
    v.field("blurCam", blurCam);
    v.field("nonBlurCam", nonBlurCam);
    v.field("LaserExplosion", LaserExplosion);
    v.field("confletti", confletti);
    v.field("opponentHit", opponentHit);
    v.field("wallHit", wallHit);
    v.field("fallOnGround", fallOnGround);
    v.field("bloodParticles", bloodParticles);
    v.field("smokeParticles", smokeParticles);
    v.field("FPS", FPS);
    v.field("PLAYER", PLAYER);
    v.field("Weapon", Weapon);
    v.field("playerTargetPoint", playerTargetPoint);
    v.field("levelHolder", levelHolder);
    v.field("envHolder", envHolder);
    v.field("hammerSkin", hammerSkin);
    v.field("fps_Holder", fps_Holder);
    v.field("env_light", env_light);
    v.field("env_floor", env_floor);
    v.field("whiteImage", whiteImage);
    // A plain string among references: it carries a texture's name, not the texture.
    v.field("hammerGreen", hammerGreen);
    v.field("diaper", diaper);
    v.field("itemsToThrow", itemsToThrow);
}

}  // namespace ThrowGame
