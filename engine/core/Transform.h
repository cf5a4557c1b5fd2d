#pragma once
// Position, rotation and scale of an object, local to its parent; the hierarchy.
// Y is up, +Z forward, +X right; Euler angles are degrees applied Z, then X, then Y.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace wm {

class Transform final : public Component {
    WM_COMPONENT(Transform, Component)
public:
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const glm::quat& q) {
        const glm::quat n = glm::normalize(q);
        if (n == localRotation_) return;
        localRotation_ = n;
        Touch();
    }
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        Touch();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy. A new parent keeps the world pose unless told otherwise.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;
    // A child by name or by a relative path "a/b", inactive ones included.
    Transform* Find(std::string_view path) const;

    // Change stamps, so that a reader can tell what moved without working out world poses.
    // One count for every transform rises at each change of a local pose, a parent or a
    // sibling order; `stamp()` is this transform's last change, `subtreeStamp()` the last
    // change of it or any descendant, and `chainStamp()` the last of it or any parent: a
    // world pose is unchanged while its chain stamp is.
    static uint64_t changeCount() { return changeCount_; }
    uint64_t stamp() const { return stamp_; }
    uint64_t subtreeStamp() const { return subtreeStamp_; }
    uint64_t chainStamp() const;

    // The local pose, for the inspector; scene files give it on the object itself.
    void visit(FieldVisitor& v) override;

private:
    friend class GameObject;
    friend class World;
    // Stamps this transform and, as their subtree's, every parent up to the root.
    void Touch() {
        stamp_ = ++changeCount_;
        for (Transform* t = this; t; t = t->parent_) t->subtreeStamp_ = stamp_;
    }
    inline static uint64_t changeCount_ = 0;
    uint64_t stamp_ = 0;
    uint64_t subtreeStamp_ = 0;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// Euler degrees (Z, then X, then Y) to a rotation and back.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace wm
