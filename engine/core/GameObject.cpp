/*
 * Backs the object's creation, components, messages by name and scene-wide searches. World makes
 * objects and registers and activates components, while each object owns its components and
 * changes its own flag before telling World. Messages go through SendMessageHere, which the three
 * public senders apply to this object alone, or also to its active descendants or its ancestors.
 * The searches by name and tag walk down from the scene roots and skip inactive branches.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wm {

GameObject::GameObject(std::string name, int sceneHandle) : name_(std::move(name)), sceneHandle_(sceneHandle) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::CreateObject(std::move(name), parent, World::activeScene());
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

// Does nothing when the value is unchanged or the object is already being destroyed, so World
// hears only of real changes.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    activeSelf_ = value;
    World::SetHierarchyActive(this, value);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("Cannot add component '" + type.name + "': it is abstract or not creatable");
        return nullptr;
    }
    auto owned = type.factory();
    Component* c = owned.get();
    // The owner is set and the component stored before World sees it, so its first callbacks can
    // already reach the object and its other components.
    c->gameObject_ = this;
    components_.push_back(std::move(owned));
    World::Register(c);
    if (activeInHierarchy_) World::ActivateComponent(c);
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

bool GameObject::SendMessageHere(std::string_view method, const Arg& arg) {
    bool received = false;
    // Works on a copy made of Refs: a called method may add or destroy components, which would
    // break a walk over components_. One destroyed on the way reads as null and is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : components_) targets.emplace_back(c.get());
    for (auto& c : targets)
        if (c && c->CallByName(method, arg)) received = true;
    return received;
}

void GameObject::SendMessage(std::string_view method, const Arg& arg) {
    if (!SendMessageHere(method, arg))
        Log::Once("msg:" + std::string(method), "SendMessage " + std::string(method) + " has no receiver!");
}

void GameObject::BroadcastMessage(std::string_view method, const Arg& arg) {
    Ref<GameObject> self(this);
    SendMessageHere(method, arg);
    // A receiver may have destroyed this object, and transform_ must not be read then.
    if (!self) return;
    std::vector<Ref<GameObject>> children;
    for (Transform* t : transform_->children()) children.emplace_back(t->gameObject());
    for (auto& child : children)
        if (child && child->activeInHierarchy()) child->BroadcastMessage(method, arg);
}

void GameObject::SendMessageUpwards(std::string_view method, const Arg& arg) {
    bool received = false;
    // The |= does not short-circuit, so ancestors still get the message after a receiver is found;
    // inactive ones get it too.
    for (Ref<Transform> t = transform_; t; t = t->parent()) received |= t->gameObject()->SendMessageHere(method, arg);
    if (!received)
        Log::Once("msg:" + std::string(method), "SendMessage " + std::string(method) + " has no receiver!");
}

std::string GameObject::path() const {
    std::string result = name_;
    // Walks up and puts each parent in front: "Handle" becomes "Door/Handle", then
    // "House/Door/Handle".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) result = t->gameObject()->name() + "/" + result;
    return result;
}

namespace {
GameObject* FindActiveByName(GameObject* object, std::string_view name) {
    // An inactive object ends the search of its whole branch.
    if (!object->activeInHierarchy()) return nullptr;
    if (object->name() == name) return object;
    for (Transform* child : object->transform()->children())
        if (GameObject* found = FindActiveByName(child->gameObject(), name)) return found;
    return nullptr;
}

template <class F>
void ForAllRoots(F&& f) {
    // The persistent scene comes last, so a match in a loaded scene wins. The walk ends as soon as
    // f returns true.
    auto scenes = World::LoadedScenes();
    if (SceneRecord* p = World::FindScene(World::persistentScene())) scenes.push_back(p);
    for (SceneRecord* scene : scenes)
        for (GameObject* root : scene->roots)
            if (f(root)) return;
}

void CollectTagged(GameObject* object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy()) return;
    if (object->CompareTag(tag)) out.push_back(object);
    for (Transform* child : object->transform()->children()) CollectTagged(child->gameObject(), tag, out);
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = World::FindByPath(nameOrPath);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    GameObject* found = nullptr;
    ForAllRoots([&](GameObject* root) { return (found = FindActiveByName(root, nameOrPath)) != nullptr; });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForAllRoots([&](GameObject* root) {
        CollectTagged(root, tag, found);
        return false;
    });
    return found;
}

}  // namespace wm
