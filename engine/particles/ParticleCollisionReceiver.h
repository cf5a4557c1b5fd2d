#pragma once
// The particle collision message, received by a component that derives from this interface
// as well as from MonoBehaviour (the pattern of TriggerReceiver).
//
// A particle system whose collision module is enabled and sends collision messages casts
// each particle's movement through physics every frame. For every object its particles hit
// in a frame, once per frame: the hit collider's object (and, for a child collider, its
// rigid body's object) gets OnParticleCollision with the particle system's object, then
// the particle system's own object gets it with the hit collider's object. Triggers are not
// hit. As with the physics messages, disabled components receive it too.

namespace wm {

class GameObject;

class ParticleCollisionReceiver {
public:
    virtual ~ParticleCollisionReceiver() = default;
    virtual void OnParticleCollision(GameObject*) {}
};

}  // namespace wm
