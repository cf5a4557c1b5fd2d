#pragma once
// Walks its object as an upright capsule through the solid colliders: the capsule collider on
// the same object is its shape. A move slides along what it meets, climbs steps up to
// `stepOffset` and slopes up to `slopeLimit`, and stays on the ground it walks on. Triggers,
// its own object's colliders and layers that ignore its object's layer never stop it; the
// capsule keeps `skinWidth` off everything it touches.

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/PoseMemo.h"

namespace wm {

class CapsuleCollider;

// What a move touched, as flags.
enum CollisionFlags : int { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController final : public Component {
    WM_COMPONENT(CharacterController, Component)
public:
    float stepOffset = 0.3f;  // metres
    float slopeLimit = 45;    // degrees from level
    float skinWidth = 0.02f;  // metres

    // Moves by `motion` (world metres) as far as the colliders let it; returns CollisionFlags.
    int Move(const glm::vec3& motion);
    // Walks at `velocity` (metres per second; its height is left out) for this frame's time,
    // falling under gravity while off the ground; returns CollisionFlags.
    int SimpleMove(const glm::vec3& velocity);
    // Puts the object at `position`, then out of any collider its capsule overlaps there.
    void Warp(const glm::vec3& position);

    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    CapsuleCollider* capsule() const;

    void visit(FieldVisitor& v) override;

private:
    // All that a move's outcome depends on. The same again gives the same outcome, so a
    // controller standing still in a world at rest is not swept again.
    struct MoveInput {
        uint64_t world = 0;  // the physics world's version
        glm::mat4 place{0};  // local to world
        glm::vec3 scale{0};
        glm::vec3 motion{0};
        glm::vec3 center{0};
        float radius = 0, height = 0;
        float stepOffset = 0, slopeLimit = 0, skinWidth = 0;
        int layer = 0;
        bool grounded = false;
        friend bool operator==(const MoveInput&, const MoveInput&) = default;
    };
    MoveInput InputOf(uint64_t world, const glm::vec3& motion, const CapsuleCollider& shape);

    struct Place {
        glm::mat4 toWorld{0};
        glm::vec3 scale{0};
    };
    // The transform's local to world and world scale.
    const Place& PlaceNow();

    MoveInput lastInput_;
    PoseMemo<Place> place_;  // the transform's, as last read
    bool remembered_ = false;
    glm::vec3 lastShift_{0};  // what the remembered move did
    bool lastGrounded_ = false;
    int lastFlags_ = CollidedNone;
    bool grounded_ = false;
    int flags_ = CollidedNone;
    float fallSpeed_ = 0;  // metres per second, while off the ground
};

}  // namespace wm
