#pragma once
// The throw game's scene reference hub: the rig, the weapon, the level holder and the effect
// templates every other throw-game component reads.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class ReferenceManager : public Singleten<ReferenceManager> {
    WM_COMPONENT_NAMED(ReferenceManager, Singleten<ReferenceManager>, "ThrowGame.ReferenceManager")
public:
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    using Tf = wm::Ref<wm::Transform>;
    Obj blurCam, nonBlurCam;
    Obj LaserExplosion, confletti, opponentHit, wallHit, fallOnGround, bloodParticles, smokeParticles;
    Tf FPS, PLAYER, Weapon, playerTargetPoint, levelHolder, envHolder, hammerSkin, fps_Holder;
    Tf env_light, env_floor;
    wm::Ref<wm::Image> whiteImage;
    std::string hammerGreen;  // the texture a gift puts on the weapon's skin, by name
    Obj diaper;
    std::vector<Obj> itemsToThrow;  // what the boss throws, one drawn at random each time
};

}  // namespace ThrowGame
