/*
 * Holds a scene object's own state and the typed searches over its components and the tree around
 * it. Searches on a component forward to its object, which scans its own list and then walks the
 * Transform links down or up. The same lookup turns a reference read from a scene file into a
 * pointer of the field's type. The object owns its components, so the pointers the searches return
 * are borrowed.
 */
#pragma once
// An object in a scene: a name, tag, layer, active flag, a Transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace wm {

class Scene;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& GetName() const override { return name_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        // Setting the layer it already has leaves the count alone, so readers don't look again for
        // nothing.
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // Rises at every change of any object's layer, so that a reader (physics) can tell when
    // to look at layers again without looking at every object.
    static uint64_t layerChangeCount() { return layerChanges_; }

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    int sceneHandle() const { return sceneHandle_; }
    Scene scene() const;

    // The cast is unchecked: it relies on T::StaticType() describing T itself, so a class that
    // merely inherits its parent's StaticType would break it.
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(T::StaticType())); }
    Component* AddComponent(const TypeInfo& type);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls by name, as messages: every component whose class has the method is called.
    void SendMessage(std::string_view method, const Arg& arg = {});
    void BroadcastMessage(std::string_view method, const Arg& arg = {});
    void SendMessageUpwards(std::string_view method, const Arg& arg = {});

    // The object's names from its scene root, joined by '/'.
    std::string path() const;

    // Active objects only, by name or path ("/root/child" anchors at a scene root).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, int sceneHandle);
    bool SendMessageHere(std::string_view method, const Arg& arg);

    inline static uint64_t layerChanges_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // The downward searches read this flag rather than walking up the parents, so it has to be
    // kept current when an ancestor is switched or the object is moved.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool destroying_ = false;
    int sceneHandle_ = 0;
    // A borrowed pointer to a component that components_ owns.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;  // the Transform first
};

template <class T>
T* GameObject::GetComponent() const {
    // The dynamic_cast lets T be a base class or an interface as well as the exact type. With
    // several matches the first in list order wins, so the order of components matters.
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search for its whole branch, itself included, unless
    // includeInactive is set.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    // Depth first: a match deep under the first child is returned before one directly on the
    // second child.
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    // Parents come before their children: a root with children A and B, where A has a child C,
    // gives the components of root, A, C, B.
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : transform_->children())
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at the object itself, then climbs to the root. Activity is not checked, so a
    // component on an inactive ancestor is found too.
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

// These bodies need the full GameObject class, so they stand here rather than in Component.h. They
// use gameObject_ unchecked and may be called only once the component belongs to an object.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

template <class T>
void FieldCodec<Ref<T>>::Read(const Json& j, Ref<T>& ref, FieldVisitor& v) {
    // A null in the file clears the reference, as does reading without a RefCodec; neither is an
    // error.
    if (j.is_null() || !v.refs()) {
        ref = nullptr;
        return;
    }
    Object* found = v.refs()->Read(j);
    if (!found) {
        ref = nullptr;
        return;
    }
    GameObject* owner = dynamic_cast<GameObject*>(found);
    // Whatever is not a GameObject is taken to be a Component without a check, so a RefCodec must
    // return only those two kinds.
    if (!owner) owner = static_cast<Component*>(found)->gameObject();
    if constexpr (std::is_same_v<T, GameObject>) {
        ref = owner;
    } else {
        T* direct = dynamic_cast<T*>(found);
        // The named component is used if it fits; otherwise the first fitting one on the same
        // object is. A Ref<Transform> that names an object therefore gets that object's Transform.
        T* target = direct ? direct : owner->GetComponent<T>();
        // FieldVisitor::field catches this and puts the field's name in front of the message.
        if (!target) throw FieldError("'" + owner->path() + "' has no component of the wanted type");
        ref = target;
    }
}

}  // namespace wm
