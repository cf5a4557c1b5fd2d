/*
 * Writes poses onto transforms through a mix of world and parent-relative setters; scale is set
 * and copied as the local value throughout.
 */
#include "core/TransformExtensions.h"

void TransformExtensions::ResetTransformation(wm::Transform& trans) {
    trans.SetPosition(glm::vec3(0));
    trans.SetLocalRotation(glm::quat(1, 0, 0, 0));
    trans.SetLocalScale(glm::vec3(1));
}

void TransformExtensions::SetTransform(wm::Transform& trans, const wm::Transform& destination) {
    trans.SetPosition(destination.position());
    trans.SetRotation(destination.rotation());
    trans.SetLocalScale(destination.localScale());
}

void TransformExtensions::SetTransformation(wm::Transform& trans, const wm::Transform& destination,
                                            wm::Transform* parent, bool local) {
    // Parenting comes first, since local values written before it would be relative to the old
    // parent.
    if (parent) trans.SetParent(parent, true);
    if (local) {
        trans.SetLocalPosition(destination.localPosition());
        trans.SetLocalRotation(destination.localRotation());
    } else {
        trans.SetPosition(destination.position());
        trans.SetRotation(destination.rotation());
    }
    trans.SetLocalScale(destination.localScale());
}

void TransformExtensions::SetAxis(wm::Transform& t, int axis, float value, bool local) {
    glm::vec3 p = local ? t.localPosition() : t.position();
    // The other two components were read in the same frame they are written in: y 2 on (1, 5, 3)
    // writes (1, 2, 3).
    p[axis] = value;
    if (local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}
