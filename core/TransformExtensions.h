/*
 * Offers stateless helpers that act at once on the transform passed in. The six axis setters share
 * SetAxis, which reads the position, replaces one component and writes it back in the same frame,
 * world or local.
 */
#pragma once
// Setters of an object's position, rotation and scale, and pose copies between objects.

#include "engine/core/Transform.h"

class TransformExtensions {
public:
    static void ResetTransformation(wm::Transform& trans);
    static void SetTransform(wm::Transform& trans, const wm::Transform& destination);
    // A null parent keeps the present one; it does not detach the object.
    static void SetTransformation(wm::Transform& trans, const wm::Transform& destination,
                                  wm::Transform* parent = nullptr, bool local = false);
    static void SetX(wm::Transform& t, float value) { SetAxis(t, 0, value, false); }
    static void SetY(wm::Transform& t, float value) { SetAxis(t, 1, value, false); }
    static void SetZ(wm::Transform& t, float value) { SetAxis(t, 2, value, false); }
    static void SetLocalX(wm::Transform& t, float value) { SetAxis(t, 0, value, true); }
    static void SetLocalY(wm::Transform& t, float value) { SetAxis(t, 1, value, true); }
    static void SetLocalZ(wm::Transform& t, float value) { SetAxis(t, 2, value, true); }

private:
    static void SetAxis(wm::Transform& t, int axis, float value, bool local);
};
