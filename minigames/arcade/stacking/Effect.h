#pragma once
// The fly-on of a taken item: it spins and rises over the carrier, shrinks to its carried
// scale, follows the landing marker and attaches to the back once small enough.

#include "engine/core/MonoBehaviour.h"

namespace DiaperGame {

class PlayerManager;

class Effect : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(Effect, wm::MonoBehaviour, "DiaperGame.Effect")
public:
    void Update() override;
    void catchEffect(wm::Transform* backHolder, PlayerManager* carrier);

    static constexpr float speed = 14.5f;
    bool startFollow = false, oneTime = false, startfollow2 = false;
    float minScaleValue = 0;
    wm::Ref<wm::Transform> finalPosition;

private:
    // The second stage, chosen by the item's name once the rise ends.
    void SecondStage();
    void Attach();
    void Scale(float t);

    wm::Ref<PlayerManager> playerManager_;
    wm::Ref<wm::Transform> back_;
    float age_ = 0;
    bool inSecondStage_ = false, setsSecondFlag_ = false;
    glm::vec3 riseFrom_{0}, scaleFrom_{1}, scaleTo_{1};
    float scaleStart_ = 0, scaleTime_ = 0;
};

}  // namespace DiaperGame
