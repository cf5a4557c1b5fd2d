/*
 * Holds the engine's live state in one lazily made State and moves objects and components through
 * it: creation, awake and enable, start, per-frame calls, destruction. CreateObject and Register
 * add to a scene's roots and the per-type registries; activation queues a behaviour for RunStarts,
 * and only after its Start does it enter the update lists that the Run...Update calls walk.
 * Destroy just queues keys, which RunDestroys later resolves and frees, closing gaps in the lists
 * at the end. Callbacks may destroy, re-parent or switch off nearly anything, so loops around them
 * hold Refs and test them again after each call. Changes to components are stamped by type, which
 * lets find-by-type reuse its last answer.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/ComponentLists.h"
#include "engine/core/Log.h"
#include "engine/core/UpdateEntries.h"
#include "engine/invoke/DelayedCalls.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

// The values index lists and listIndex, and AddToLists fills its array in this same order, so a
// new kind must be added in both places before kListCount.
enum ListKind { kFixed, kUpdate, kLate, kListCount };

// Holds a key instead of a pointer, because the object may be freed by another route before its
// time comes. The due time is on the Time::timeExact clock.
struct PendingDestroy {
    uint64_t key;
    double due;
};

// One behaviour in an update list, with whether the frame calls it: the frame reads the
// entries in a row without visiting each behaviour's object.
struct ListEntry {
    // Null once the behaviour is released. The blank entry keeps its place until CompactLists, so
    // the other positions stay right.
    MonoBehaviour* behaviour;
    bool runs;
};

// What a find by type found, and the change count it was found at.
struct Found {
    uint64_t at = 0;
    std::vector<Component*> components;
};

// When the components a find by type would return last changed: a component registered or
// released, its object's activity flipped, or its destruction asked. Kept per slot of types
// by address, so a change to a type shared with another only makes that one look again.
struct TypeChanges {
    uint64_t count = 1;  // past every answer's 0: none found yet
    std::array<uint64_t, 512> slots{};

    // Drops the low four bits and wraps at 512 slots: addresses 0x1000 and 0x3000 give 256 and
    // 768, which both land in slot 256. Such a collision costs an extra search, never a stale
    // answer.
    uint64_t& SlotOf(const TypeInfo& type) {
        return slots[(reinterpret_cast<uintptr_t>(&type) >> 4) % slots.size()];
    }
    void Note(const Component* c) { SlotOf(c->GetType()) = ++count; }
    // Note stamps only a component's exact type, so a question about a base class has to check the
    // slot of every derived type too.
    bool SinceFor(const TypeInfo& type, uint64_t at) {
        for (TypeInfo* t : type.SelfAndDerived())
            if (SlotOf(*t) > at) return true;
        return false;
    }
};

// Scene handles start at 1, which leaves 0 to mean "none" in activeScene and persistentScene.
struct State {
    std::vector<std::unique_ptr<SceneRecord>> scenes;
    int nextSceneHandle = 1;
    int activeScene = 0;
    int persistentScene = 0;
    std::vector<ListEntry> lists[kListCount];
    // Position of each behaviour in the list of the same kind. Whatever moves entries must rewrite
    // these numbers, or Refresh and RemoveFromLists would touch another behaviour's entry.
    std::map<const MonoBehaviour*, size_t> listIndex[kListCount];
    bool listsDirty = false;
    std::vector<Ref<MonoBehaviour>> startQueue;
    std::vector<Ref<Component>> heldAwake;
    int awakeHolds = 0;
    std::vector<PendingDestroy> destroys;
    size_t objects = 0;
    TypeChanges changes;
    uint64_t componentListChanges = 0;
    std::map<std::pair<const TypeInfo*, bool>, Found> found;
};

// Made on first use, as other files' start-up code may reach the world first; the pointer
// spares the hundreds of thousands of asks in a level the guarded call.
[[gnu::noinline]] State& MadeState() {
    static State state;
    return state;
}

// Set to null before any start-up code runs, so S() works even when called from another file's
// static initialiser.
State* made = nullptr;

State& S() {
    if (!made) [[unlikely]] made = &MadeState();
    return *made;
}

// Calls f on a parent before its children, which SetHierarchyActive relies on. f must leave the
// object alive, as its children are read right after.
template <class F>
void ForSubtree(GameObject* root, F&& f) {
    f(root);
    // Children may be re-parented by callbacks; walk a copy, skipping the departed.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : root->transform()->children()) children.emplace_back(t->gameObject());
    for (auto& child : children)
        if (child && child->transform()->parent() == root->transform()) ForSubtree(child.get(), f);
}

void NoteChanged(const Component* c) { S().changes.Note(c); }

void NoteChanged(const GameObject* object) {
    for (const auto& c : object->components()) NoteChanged(c.get());
}

// Callbacks may add or remove components while a caller loops; weak references in a separate
// vector keep that loop valid, and each one must be tested before use.
std::vector<Ref<Component>> Snapshot(const GameObject* object) {
    std::vector<Ref<Component>> refs;
    refs.reserve(object->components().size());
    for (const auto& c : object->components()) refs.emplace_back(c.get());
    return refs;
}

// Guards the static_casts to MonoBehaviour in this file.
bool IsMono(const Component* c) { return c->GetType().IsA(MonoBehaviour::StaticType()); }

void AddToLists(MonoBehaviour* m) {
    const TypeInfo& type = m->GetType();
    const bool wants[kListCount] = {type.hasFixedUpdate, type.hasUpdate, type.hasLateUpdate};
    for (int k = 0; k < kListCount; ++k) {
        if (!wants[k]) continue;
        // The size before the push is the new entry's position: with three entries already there,
        // the fourth gets index 3.
        S().listIndex[k][m] = S().lists[k].size();
        S().lists[k].push_back({m, m->isActiveAndEnabled()});
    }
}

// Blanks the entry instead of erasing it, since this can happen while RunList is walking the same
// list and erasing would shift the entries after it.
void RemoveFromLists(MonoBehaviour* m) {
    for (int k = 0; k < kListCount; ++k) {
        auto it = S().listIndex[k].find(m);
        if (it == S().listIndex[k].end()) continue;
        S().lists[k][it->second] = {nullptr, false};
        S().listIndex[k].erase(it);
        S().listsDirty = true;
    }
}

// Closes the gaps and renumbers: [A, null, C] becomes [A, C], and C's index goes from 2 to 1. It
// must not run inside RunList, which would then skip entries.
void CompactLists() {
    if (!S().listsDirty) return;
    for (int k = 0; k < kListCount; ++k) {
        auto& list = S().lists[k];
        std::erase_if(list, [](const ListEntry& e) { return !e.behaviour; });
        for (size_t i = 0; i < list.size(); ++i) S().listIndex[k][list[i].behaviour] = i;
    }
    S().listsDirty = false;
}

template <class F>
void RunList(ListKind kind, F&& call) {
    // The behaviour a few entries on is fetched while this one runs (its first two cache lines:
    // the engine's part and the start of its own): with tens of thousands of them the frame
    // would otherwise wait on memory at each call.
    constexpr size_t kAhead = 16;
    auto& list = S().lists[kind];
    // Goes by index and reads the size afresh each time, so the list may grow during a call; an
    // iterator would be invalidated.
    for (size_t i = 0; i < list.size(); ++i) {
        if (i + kAhead < list.size()) {
            // May be null for a blanked entry. A prefetch is only a hint and does not fault on a
            // bad address.
            const char* ahead = reinterpret_cast<const char*>(list[i + kAhead].behaviour);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        // The flag is read at the moment of the call, so a behaviour switched off earlier in the
        // same pass is skipped. Blanked entries have it false, so null is never called.
        if (list[i].runs) call(list[i].behaviour);
    }
}

// The record is owned through a unique_ptr, so the returned pointer stays good when the scenes
// vector grows; it ends when RemoveScene or Reset drops the record.
SceneRecord* NewScene(std::string name, std::string path, int buildIndex) {
    auto record = std::make_unique<SceneRecord>();
    record->handle = S().nextSceneHandle++;
    record->name = std::move(name);
    record->path = std::move(path);
    record->buildIndex = buildIndex;
    S().scenes.push_back(std::move(record));
    return S().scenes.back().get();
}

// The handle must belong to a scene still in the list, because the record is used without a check.
// CreateObject settles on such a handle before it asks.
std::vector<GameObject*>& RootsOf(int sceneHandle) {
    SceneRecord* record = World::FindScene(sceneHandle);
    return record->roots;
}

}  // namespace

// ---- scenes -------------------------------------------------------------------------

int World::AddScene(std::string name, std::string path, int buildIndex) {
    SceneRecord* record = NewScene(std::move(name), std::move(path), buildIndex);
    // The first scene added becomes active; later ones leave the choice alone.
    if (!S().activeScene) S().activeScene = record->handle;
    return record->handle;
}

SceneRecord* World::FindScene(int handle) {
    for (auto& s : S().scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

std::vector<SceneRecord*> World::LoadedScenes() {
    std::vector<SceneRecord*> loaded;
    for (auto& s : S().scenes)
        if (s->handle != S().persistentScene && s->loaded) loaded.push_back(s.get());
    return loaded;
}

int World::activeScene() {
    // Makes an empty scene when the stored handle is 0 or its scene is gone, so callers always get
    // a handle that can be found.
    if (!FindScene(S().activeScene)) S().activeScene = AddScene("Untitled", "", -1);
    return S().activeScene;
}

void World::SetActiveScene(int handle) {
    // An unknown handle is ignored, and the persistent scene can never become the active one.
    if (FindScene(handle) && handle != S().persistentScene) S().activeScene = handle;
}

int World::persistentScene() {
    // Goes through NewScene and not AddScene, which would make this scene active if it came first.
    if (!S().persistentScene) S().persistentScene = NewScene("DontDestroyOnLoad", "", -1)->handle;
    return S().persistentScene;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();  // the engine keeps the whole root
    const int target = persistentScene();
    if (root->sceneHandle_ == target) return;
    // Must come before SetSceneRecursive, as the old handle is what finds the list to leave.
    std::erase(RootsOf(root->sceneHandle_), root);
    RootsOf(target).push_back(root);
    SetSceneRecursive(root, target);
}

void World::SetSceneRecursive(GameObject* object, int handle) {
    // Writes handles only; moving the root between the scenes' root lists is the caller's part.
    object->sceneHandle_ = handle;
    for (Transform* child : object->transform()->children()) SetSceneRecursive(child->gameObject(), handle);
}

void World::RemoveScene(int handle, const std::function<void(Scene)>& unloaded) {
    SceneRecord* record = FindScene(handle);
    if (!record) return;
    // Cleared first, so callbacks during the teardown no longer find this scene through
    // LoadedScenes or FindByPath.
    record->loaded = false;
    // DestroyObjectNow erases from record->roots, and one root's callbacks may destroy another, so
    // the loop walks a copy of weak references.
    std::vector<Ref<GameObject>> roots(record->roots.begin(), record->roots.end());
    for (auto& root : roots)
        if (root) DestroyObjectNow(root.get());
    if (unloaded) unloaded(Scene(handle));
    std::erase_if(S().scenes, [&](const auto& s) { return s->handle == handle; });
    // The oldest loaded scene left takes over: with scenes 1 and 2 and 1 active, removing 1 makes
    // 2 active. With none left this is 0, and the next activeScene() call makes a new one.
    if (S().activeScene == handle) {
        auto loaded = LoadedScenes();
        S().activeScene = loaded.empty() ? 0 : loaded.front()->handle;
    }
}

// ---- objects ------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent, int sceneHandle) {
    // A parent's scene overrides the one asked for, which keeps a whole hierarchy under one
    // handle. Without a parent, an unknown handle falls back to the active scene.
    if (parent) sceneHandle = parent->gameObject()->sceneHandle_;
    if (!FindScene(sceneHandle)) sceneHandle = activeScene();
    auto* object = new GameObject(std::move(name), sceneHandle);
    ++S().objects;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = object;
    object->transform_ = transform.get();
    Register(transform.get());
    object->components_.push_back(std::move(transform));
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        NoteChanged(object);
    } else {
        RootsOf(sceneHandle).push_back(object);
    }
    return object;
}

void World::Register(Component* component) {
    TypeInfo& type = const_cast<TypeInfo&>(component->GetType());
    // Remembers its place in instances, so ReleaseComponent can take it out without a search.
    component->registryIndex_ = type.instances.size();
    type.instances.push_back(component);
    NoteChanged(component);
    ++S().componentListChanges;
}

void UpdateEntries::Refresh(const Component* c) {
    if (!IsMono(c)) return;
    auto* m = static_cast<const MonoBehaviour*>(c);
    for (int k = 0; k < kListCount; ++k) {
        auto it = S().listIndex[k].find(m);
        // A behaviour that has not started yet is in no list and is passed over here; AddToLists
        // reads its state when it enters.
        if (it != S().listIndex[k].end()) S().lists[k][it->second].runs = m->isActiveAndEnabled();
    }
}

void UpdateEntries::Refresh(const GameObject* object) {
    for (const auto& c : object->components()) Refresh(c.get());
}

// Moves only when a component is registered or released, while findChanges also moves on activity
// flips and destroy requests.
uint64_t ComponentLists::changes() { return S().componentListChanges; }
uint64_t ComponentLists::findChanges() { return S().changes.count; }

void World::HoldAwake() { ++S().awakeHolds; }

void World::ReleaseAwake() {
    // Holds nest: with two in force, the first release leaves one and returns, and the second
    // reaches 0 and lets the queue go.
    if (S().awakeHolds > 0 && --S().awakeHolds > 0) return;
    // Taken out of the state first, because a callback may hold awake again and add to heldAwake
    // during the loop.
    auto held = std::move(S().heldAwake);
    S().heldAwake.clear();
    for (auto& c : held)
        if (c && c->gameObject()->activeInHierarchy() && !c->destroyRequested()) ActivateComponent(c.get());
}

// Awake runs once in a component's life, the enable call on each activation. Switching an object
// off and on again therefore skips the first block, and QueueStart turns away a behaviour that has
// already started.
void World::ActivateComponent(Component* c) {
    if (S().awakeHolds > 0) {
        S().heldAwake.emplace_back(c);
        return;
    }
    Ref<Component> alive(c);
    if (!c->awoken_) {
        // Set before the callback, so an activation from inside Awake does not run Awake a second
        // time.
        c->awoken_ = true;
        c->EngineAwake();
        // Awake may destroy the component or switch its object off, and then neither the enable
        // call nor Start may follow.
        if (!alive || !c->gameObject()->activeInHierarchy()) return;
    }
    if (c->WantsEnableCalls() && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->EngineEnable();
        if (alive && IsMono(c)) QueueStart(static_cast<MonoBehaviour*>(c));
    }
}

void World::DeactivateComponent(Component* c) {
    // Pairs each disable call with an earlier enable call; a component never enabled gets none.
    // Clearing the flag before the callback stops a nested call from repeating it.
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    c->EngineDisable();
}

void World::QueueStart(MonoBehaviour* m) {
    // One queue entry at a time and one Start per life, however often the behaviour is enabled.
    if (m->started_ || m->queuedForStart_) return;
    m->queuedForStart_ = true;
    S().startQueue.emplace_back(m);
}

void World::SetHierarchyActive(GameObject* root, bool active) {
    // Flags first, so callbacks see the whole subtree in its new state.
    std::vector<Ref<GameObject>> changed;
    ForSubtree(root, [&](GameObject* o) {
        const Transform* p = o->transform()->parent();
        // Parents are visited first, so the parent's flag is already the new one. A child switched
        // off by its own flag stays inactive when its parent turns on, and so does everything
        // below it.
        const bool now = o->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            NoteChanged(o);
            UpdateEntries::Refresh(o);
            changed.emplace_back(o);
        }
    });
    for (auto& o : changed) {
        // An earlier callback may have flipped this object back; the nested call has then done its
        // callbacks, and going on would send the wrong ones.
        if (!o || o->activeInHierarchy_ != active) continue;
        for (auto& c : Snapshot(o.get())) {
            // The component is tested first on purpose: if a callback freed the object, its
            // components went with it, and o is not read.
            if (!c || o->activeInHierarchy_ != active) continue;
            if (active) {
                ActivateComponent(c.get());
            } else {
                DeactivateComponent(c.get());
                // Runs even when DeactivateComponent returned early, so coroutines stop with the
                // object's activity whether or not the behaviour was enabled. The disable call may
                // have freed c, hence the new test.
                if (c && IsMono(c.get())) CoroutineScheduler::StopAll(c->key());
            }
        }
    }
}

// Expects the transform to hold its new parent already; oldParent is null when the object was a
// root.
void World::OnParentChanged(GameObject* object, Transform* oldParent) {
    Transform* parent = object->transform()->parent();
    // Uses the old scene handle, so it has to come before SetSceneRecursive changes it.
    if (!oldParent) std::erase(RootsOf(object->sceneHandle_), object);
    if (!parent) {
        RootsOf(object->sceneHandle_).push_back(object);
    } else if (parent->gameObject()->sceneHandle_ != object->sceneHandle_) {
        SetSceneRecursive(object, parent->gameObject()->sceneHandle_);
    }
    SetHierarchyActive(object, object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_));
}

void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Only the object itself is marked, not its children; DestroyAskedNow walks up the parents
        // to make up for that.
        if (delay <= 0) go->destroyRequested_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("Destroying a Transform is not allowed; destroy its GameObject");
            return;
        }
        if (delay <= 0) {
            // With a delay the mark is left off, so the component is still found and called until
            // its time comes.
            c->destroyRequested_ = true;
            NoteChanged(c);
        }
    }
    // A negative delay counts as zero. Asked at time 10 with a delay of 2, the object goes in the
    // first RunDestroys at or after 12.
    S().destroys.push_back({object->key(), Time::timeExact() + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("Destroying a Transform is not allowed; destroy its GameObject");
            return;
        }
        DestroyComponentNow(c);
    }
}

void World::RunDestroys() {
    const double now = Time::timeExact();
    // Destroying may queue more; keep going until this frame's are done.
    for (int round = 0; round < 16; ++round) {
        std::vector<uint64_t> due;
        for (const auto& d : S().destroys)
            if (d.due <= now + 1e-9) due.push_back(d.key);
        if (due.empty()) break;
        // Taken off the queue before any callback runs, so requests made during the destruction
        // are kept for the next round.
        std::erase_if(S().destroys, [&](const PendingDestroy& d) { return d.due <= now + 1e-9; });
        for (uint64_t key : due)
            if (Object* o = Object::FromKey(key)) DestroyImmediate(o);
    }
    CompactLists();
}

// Takes the component out of everything that holds a raw pointer or key to it. It reads the
// component's type and key, so it must run before the component is freed.
void World::ReleaseComponent(Component* c) {
    TypeInfo& type = const_cast<TypeInfo&>(c->GetType());
    NoteChanged(c);
    ++S().componentListChanges;
    auto& list = type.instances;
    if (c->registryIndex_ < list.size() && list[c->registryIndex_] == c) {
        // The last entry fills the gap: releasing B from [A, B, C, D] gives [A, D, C], with D's
        // index now 1. The registry's order is therefore not creation order.
        list[c->registryIndex_] = list.back();
        list[c->registryIndex_]->registryIndex_ = c->registryIndex_;
        list.pop_back();
    }
    if (IsMono(c)) {
        RemoveFromLists(static_cast<MonoBehaviour*>(c));
        CoroutineScheduler::StopAll(c->key());
        DelayedCalls::Cancel(c->key());
    }
}

void World::DestroyComponentNow(Component* c) {
    // A disable or destroy callback may destroy its own component again; the flag makes that inner
    // call do nothing.
    if (c->destroying_) return;
    c->destroying_ = true;
    c->destroyRequested_ = true;
    NoteChanged(c);
    Ref<Component> alive(c);
    DeactivateComponent(c);
    if (c->awoken_) c->EngineDestroy();
    // The callbacks may have freed the whole object, and then neither c nor its owner can be read.
    if (!alive) return;
    GameObject* owner = c->gameObject();
    ReleaseComponent(c);
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership moves out before the erase, so the destructor runs at the end of this block,
        // when the owner's list no longer holds the component.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void World::DestroyObjectNow(GameObject* root) {
    if (root->destroying_) return;
    std::vector<Ref<GameObject>> subtree;
    // Marks the whole subtree before the first callback, so a nested destroy of any object in it
    // returns at once.
    ForSubtree(root, [&](GameObject* o) {
        o->destroying_ = true;
        o->destroyRequested_ = true;
        subtree.emplace_back(o);
    });
    // OnDisable for what was active, then OnDestroy for what ever woke, parents first.
    for (auto& o : subtree) {
        if (!o) continue;
        const bool wasActive = o->activeInHierarchy_;
        // Cleared before the disable calls, so callbacks see the object as inactive; wasActive
        // keeps the old answer for the choice below.
        o->activeInHierarchy_ = false;
        NoteChanged(o.get());
        UpdateEntries::Refresh(o.get());
        for (auto& c : Snapshot(o.get())) {
            if (!c) continue;
            if (wasActive) DeactivateComponent(c.get());
            if (c && IsMono(c.get())) CoroutineScheduler::StopAll(c->key());
        }
    }
    for (auto& o : subtree) {
        if (!o) continue;
        for (auto& c : Snapshot(o.get())) {
            if (!c) continue;
            // Makes DestroyComponentNow a no-op for this component during the callbacks that
            // follow.
            c->destroying_ = c->destroyRequested_ = true;
            NoteChanged(c.get());
            if (c->awoken_) c->EngineDestroy();
        }
    }
    if (!root->transform()) return;
    // Detach the root, then free children before parents.
    if (Transform* parent = root->transform()->parent_)
        std::erase(parent->children_, root->transform());
    else if (SceneRecord* scene = FindScene(root->sceneHandle_))
        std::erase(scene->roots, root);
    // The subtree was collected parents first, so walking it backwards frees children before their
    // parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = it->get();
        if (!o) continue;
        // All components leave the registries and lists first, while each can still be read; the
        // clear then frees them.
        for (auto& c : o->components_) ReleaseComponent(c.get());
        o->components_.clear();
        o->transform_ = nullptr;
        delete o;
        --S().objects;
    }
}

GameObject* World::FindByPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    // "/Canvas/Panel" loses its leading slash and splits into the root name "Canvas" and the rest
    // "Panel". Without a slash the whole path is the root name.
    const std::string_view rootName = path.substr(0, slash);
    auto scenes = LoadedScenes();
    if (SceneRecord* p = FindScene(S().persistentScene)) scenes.push_back(p);
    for (SceneRecord* scene : scenes)
        for (GameObject* root : scene->roots) {
            if (root->name() != rootName) continue;
            if (slash == std::string_view::npos) return root;
            // Several roots may share a name, so a root without the rest of the path does not end
            // the search.
            if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
    return nullptr;
}

// The UI, the autoplayer and the cameras ask the same few types every frame while little
// changes: the last answer stands until a change touches one of the types asked for.
std::vector<Component*> World::FindObjectsOfType(const TypeInfo& type, bool includeInactive) {
    TypeChanges& changes = S().changes;
    Found& found = S().found[{&type, includeInactive}];
    // With an answer from count 40 and the count now 43, the answer stands if no slot of these
    // types is above 40. Moving its count up to 43 lets the next call match at once.
    if (found.at == changes.count || (found.at && !changes.SinceFor(type, found.at))) {
        found.at = changes.count;
        return found.components;
    }
    found.components.clear();
    for (TypeInfo* t : type.SelfAndDerived())
        for (Component* c : t->instances)
            if (!c->destroyRequested() && (includeInactive || c->gameObject()->activeInHierarchy()))
                found.components.push_back(c);
    found.at = changes.count;
    // Returned as a copy, so a later search that refills the cache does not disturb a caller's
    // loop. The pointers in it are raw and do not outlive their components.
    return found.components;
}

// ---- frame phases -------------------------------------------------------------------

bool World::DestroyAskedNow(const Component* c) {
    if (c->destroyRequested_) return true;
    for (const Transform* t = c->gameObject()->transform(); t; t = t->parent())
        if (t->gameObject()->destroyRequested_) return true;
    return false;
}

void World::RunStarts() {
    // Components enabled during a Start get theirs in the same pass. One whose object is
    // going at the end of this frame never starts: a copy that removed itself in Awake
    // must not run its start-up work.
    while (!S().startQueue.empty()) {
        // Behaviours queued during a Start go into the emptied queue and are picked up by the next
        // turn of the outer loop.
        auto queue = std::move(S().startQueue);
        S().startQueue.clear();
        for (auto& m : queue) {
            if (!m) continue;
            // Cleared before the checks, so a behaviour skipped for being inactive can be queued
            // again when it is next enabled.
            m->queuedForStart_ = false;
            if (m->started_ || !m->isActiveAndEnabled() || m->destroying_ || DestroyAskedNow(m.get())) continue;
            m->started_ = true;
            Ref<MonoBehaviour> alive = m;
            m->Start();
            // Entering the lists only here is what keeps a behaviour from being updated before its
            // Start. Start may have destroyed it, hence the test.
            if (alive && !alive->destroying_) AddToLists(alive.get());
        }
    }
}

void World::RunFixedUpdate() { RunList(kFixed, [](MonoBehaviour* m) { m->FixedUpdate(); }); }
void World::RunUpdate() { RunList(kUpdate, [](MonoBehaviour* m) { m->Update(); }); }
void World::RunLateUpdate() { RunList(kLate, [](MonoBehaviour* m) { m->LateUpdate(); }); }

namespace {
template <class F>
void ForEachEnabledMono(F&& f) {
    // One behaviour's callback may destroy or disable another, so references are collected first
    // and each is tested again just before its call.
    std::vector<Ref<MonoBehaviour>> all;
    for (Component* c : World::FindObjectsOfType(MonoBehaviour::StaticType(), false))
        all.emplace_back(static_cast<MonoBehaviour*>(c));
    for (auto& m : all)
        if (m && m->isActiveAndEnabled()) f(m.get());
}
}  // namespace

void World::ApplicationPause(bool paused) {
    ForEachEnabledMono([&](MonoBehaviour* m) { m->OnApplicationPause(paused); });
}

void World::ApplicationQuit() {
    ForEachEnabledMono([](MonoBehaviour* m) { m->OnApplicationQuit(); });
}

size_t World::objectCount() { return S().objects; }

void World::Reset() {
    // No callbacks: a reset is for tests, and game code may not survive its own teardown.
    State& s = S();
    std::vector<GameObject*> all;
    for (auto& scene : s.scenes)
        for (GameObject* root : scene->roots) ForSubtree(root, [&](GameObject* o) { all.push_back(o); });
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // Types outlive a reset, so their registries must let go of each component before it is
        // freed.
        for (auto& c : (*it)->components_) ReleaseComponent(c.get());
        (*it)->components_.clear();
        delete *it;
    }
    for (TypeInfo* t : TypeInfo::All()) t->instances.clear();
    const uint64_t lists = s.componentListChanges;
    // Also drops the cached find answers, which still point at freed components, and starts scene
    // handles again from 1.
    s = State{};
    s.componentListChanges = lists + 1;  // the freed objects' addresses may come back
}

// ---- Scene handle ----------------------------------------------------------------------

const SceneRecord* Scene::record() const { return World::FindScene(handle_); }
bool Scene::IsValid() const { return record() != nullptr; }
bool Scene::isLoaded() const { return record() && record()->loaded; }
std::string Scene::name() const { return record() ? record()->name : std::string(); }
std::string Scene::path() const { return record() ? record()->path : std::string(); }
int Scene::buildIndex() const { return record() ? record()->buildIndex : -1; }
int Scene::rootCount() const { return record() ? static_cast<int>(record()->roots.size()) : 0; }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return record() ? record()->roots : std::vector<GameObject*>{};
}

}  // namespace wm
