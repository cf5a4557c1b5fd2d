/*
 * Works out an object's world pose on demand from its local pose and its parents' poses, and keeps
 * the hierarchy itself. World getters recurse up the parent chain and cache nothing, while world
 * setters convert the value into the parent's space and hand it to the local setters. Changes to a
 * pose, parent or sibling order go through Touch, whose stamps let readers such as PoseMemo skip
 * work. Parent and child links are kept in step by SetParent, which also tells World of the move.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/World.h"

namespace wm {

WM_REGISTER_COMPONENT(Transform)

glm::quat EulerToQuat(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Z first, then X, then Y: q = qY * qX * qZ.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Takes the angles out in the Y, X, Z order that EulerToQuat multiplies in, then wraps each into 0
// to 360 degrees: -90 becomes 270.
glm::vec3 QuatToEuler(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        d[i] = std::fmod(d[i], 360.0f);
        if (d[i] < 0) d[i] += 360.0f;
        // Rounding noise just below zero would otherwise read as nearly a full turn: -0.0001 wraps
        // to 359.9999 and is snapped to 0.
        if (d[i] > 359.9995f) d[i] = 0;
        d[i] += 0.0f;  // no negative zero
    }
    return d;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    const glm::quat q = EulerToQuat(degrees);
    if (q == localRotation_) return;
    localRotation_ = q;
    Touch();
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
// A product per axis that ignores rotation, so it can differ from the matrix when a rotated child
// sits under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1)) : p);
}

// Solves parent rotation * local = q for the local rotation.
void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

// Multiplying on the left turns about the world axes, on the right about the object's own.
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    if (worldSpace)
        SetRotation(delta * rotation());
    else
        SetLocalRotation(localRotation_ * delta);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 f = target - position();
    // A target at this position gives no direction, so the rotation is left as it is.
    if (glm::length(f) < 1e-6f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp leaves no sideways axis, so world Z stands in. With the default up and
    // a target straight above, right becomes -X and up becomes +Z.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make
    // every walk up the parents endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // The world pose must be read before parent_ changes, since it is derived through the old
    // chain.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Transform* old = parent_;
    Touch();  // the old parents' subtrees lose it
    if (old) std::erase(old->children_, this);
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    // Stamps the new parents' subtrees, and gives this transform the newest stamp so that chain
    // stamps below it rise too.
    Touch();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3
        // locally. An axis the parent flattens to 0 gets 0 instead of a division by zero.
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1);
        SetLocalScale(glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0));
    }
    World::OnParentChanged(gameObject(), old);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

// Roots have no parent list, so their order comes from the scene record; 0 is also the answer when
// the scene or the entry isn't found.
int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Read where the scene keeps its roots: the walks ask this of every root they order.
        const SceneRecord* scene = World::FindScene(gameObject()->sceneHandle());
        if (!scene) return 0;
        const auto it = std::find(scene->roots.begin(), scene->roots.end(), gameObject());
        return it == scene->roots.end() ? 0 : static_cast<int>(it - scene->roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal, so the index counts the other siblings: among three children, 3
    // becomes 2, the end. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

// The largest stamp is the latest change, because all transforms draw from one rising count.
uint64_t Transform::chainStamp() const {
    uint64_t latest = 0;
    for (const Transform* t = this; t; t = t->parent_) latest = std::max(latest, t->stamp_);
    return latest;
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // When the rest of the path fails here, the search goes on to later siblings of the same
        // name.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::visit(FieldVisitor& v) {
    v.field("localPosition", localPosition_);
    v.field("localRotation", localRotation_);
    v.field("localScale", localScale_);
    // The fields are visited directly, bypassing the setters, so the stamp moves even if the
    // visitor only read them.
    Touch();  // a visitor may have written the pose
}

}  // namespace wm
