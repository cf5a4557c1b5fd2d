/*
 * Turns trees of game objects into JSON and back, for loading scenes and prefabs, for dumps and
 * for copies in memory. Building takes two steps: a Builder makes the objects and components and
 * queues component fields as pointers into the JSON, then ApplyFields reads them once the whole
 * tree exists. A RefCodec decides how references are spelt: object paths for files, instance keys
 * for clones. Awake is held through both steps, and a fault destroys what was begun before the
 * hold is released.
 */
#include "engine/core/ObjectSerializer.h"

#include <deque>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/JsonReader.h"
#include "engine/core/World.h"

namespace wm {

namespace {

// Empty until SetPrefabLoader is called; until then an entry with a 'prefab' key fails with "no
// prefab loader".
ObjectSerializer::PrefabLoader& Prefabs() {
    static ObjectSerializer::PrefabLoader loader;
    return loader;
}

// References as paths from a scene root; a load resolves against its own new roots first.
class PathRefs final : public RefCodec {
public:
    // LoadEntries adds each root here once it is built, and all of them are in before ApplyFields
    // first calls Read. Writing does not use it.
    std::vector<GameObject*> localRoots;

    // A component is written as its object's path, with nothing to say which component it was, so
    // Read gives back a GameObject.
    Json Write(const Object* target) override {
        if (!target) return nullptr;
        if (auto* go = dynamic_cast<const GameObject*>(target)) return go->path();
        if (auto* c = dynamic_cast<const Component*>(target)) return c->gameObject()->path();
        return nullptr;
    }
    // "Ship/Gun/Muzzle" looks for a new root named "Ship" and then for "Gun/Muzzle" below it. When
    // two new roots share the name and the first has no such child, the next is tried. Only when
    // none matches is the rest of the world searched, so a freshly loaded tree does not bind to an
    // older one with the same names.
    Object* Read(const Json& value) override {
        if (value.is_null()) return nullptr;
        if (!value.is_string()) throw FieldError("a reference is an object path");
        const std::string_view path = value.get_ref<const std::string&>();
        const size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        for (GameObject* root : localRoots) {
            if (root->name() != rootName) continue;
            if (slash == std::string::npos) return root;
            if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        if (GameObject* found = World::FindByPath(path)) return found;
        throw FieldError("no object at path '" + std::string(path) + "'");
    }
};

// References as instance keys; keys of the copied tree map onto the copy.
class KeyRefs final : public RefCodec {
public:
    // From the key of an original to the object or component made for it. Clone lends it to the
    // Builder, whose MapKey fills it during Build; it must be complete before ApplyFields reads
    // references.
    std::map<uint64_t, Object*> remap;

    Json Write(const Object* target) override {
        if (!target) return nullptr;
        return Json{{"$key", std::to_string(target->key())}};
    }
    // A reference to something inside the copied tree is found in the map and leads to the copy.
    // One to something outside it is not in the map, so it leads to the same live object as the
    // original's did, or to null if that object is gone.
    Object* Read(const Json& value) override {
        if (!value.is_object() || !value.contains("$key")) return nullptr;
        const uint64_t key = std::stoull(value["$key"].get_ref<const std::string&>());
        auto it = remap.find(key);
        return it != remap.end() ? it->second : Object::FromKey(key);
    }
};

// The fields stay in the entry they came from, which outlives the build.
struct PendingFields {
    Component* component;
    const Json* fields;
    const std::string* where;  // the object's path within the build
    const std::string* type;   // as the entry names it
};

std::vector<GameObject*> LoadEntries(std::span<const Json> objects, Transform* parent, int sceneHandle,
                                     const std::string& file);

// An entry's members by what they are, found in one pass; `unknown` is the first one that is
// none of them, `unknownInInstance` the same for a prefab's instance, which has no key.
struct EntryKeys {
    const Json* name = nullptr;
    const Json* prefab = nullptr;
    const Json* components = nullptr;
    const Json* children = nullptr;
    const Json* key = nullptr;
    bool objectKeys = false;  // any of the pose and state keys
    const std::string* unknown = nullptr;
    const std::string* unknownInInstance = nullptr;
};

// The pose and state keys, which ApplyObjectKeys reads.
bool IsObjectKey(std::string_view k) {
    return k == "tag" || k == "layer" || k == "active" || k == "position" || k == "rotation" || k == "scale";
}

// Keys are looked at as views, whose comparisons settle on the length first.
EntryKeys KeysOf(const Json& j) {
    EntryKeys keys;
    for (const auto& [key, value] : j.get_ref<const Json::object_t&>()) {
        const std::string_view k = key;
        if (k == "name") keys.name = &value;
        else if (k == "prefab") keys.prefab = &value;
        else if (k == "components") keys.components = &value;
        else if (k == "children") keys.children = &value;
        else if (k == "key") keys.key = &value;
        else if (IsObjectKey(k)) keys.objectKeys = true;
        else if (!keys.unknown) keys.unknown = &key;
        // An entry with "prefab", "key" and then "foo" gives unknown "foo" but unknownInInstance
        // "key". The second test works by address: it holds just on the pass where this member
        // became the first unknown one.
        if ((k == "key" || keys.unknown == &key) && !keys.unknownInInstance) keys.unknownInInstance = &key;
    }
    return keys;
}

// Makes one load's objects. Call Build for each top-level entry, then ApplyFields once; if either
// throws, the caller destroys what roots() lists. The JSON entries must stay in place until
// ApplyFields is done, since the queue holds pointers into them.
class Builder {
public:
    Builder(const std::string& file, RefCodec& refs, std::map<uint64_t, Object*>* remap)
        : file_(file), refs_(refs), remap_(remap) {}

    // Makes an entry's object, then its components, then its children, so a parent stands before
    // anything is attached to it. Shape, depth, name and unknown keys are checked before the
    // object is created. `parentPath` is empty at the top level, even when `parent` is given, so
    // paths in messages begin at the entry being loaded.
    GameObject* Build(const Json& j, Transform* parent, int scene, const std::string& parentPath, int depth) {
        if (!j.is_object()) Fail(parentPath, "an object entry must be a JSON object");
        if (depth > 64) Fail(parentPath, "objects nest too deeply");
        const EntryKeys keys = KeysOf(j);
        if (keys.prefab) return BuildPrefab(j, keys, parent, scene, parentPath, depth);

        std::string name = NameOf(keys, parentPath);
        const std::string& where = Keep(PathOf(parentPath, name));
        if (keys.unknown) Fail(where, "unknown key '" + *keys.unknown + "'");

        GameObject* object = World::CreateObject(std::move(name), parent, scene);
        // Listed before its components and children are read, so a fault in any of them still
        // finds this object to destroy. Deeper objects hang below a listed one and are not listed
        // themselves.
        if (depth == 0) roots_.push_back(object);
        MapKey(keys.key, object);
        // A new object already stands as an entry without those keys would leave it.
        if (keys.objectKeys) ApplyObjectKeys(j, object, where);
        if (keys.components) {
            if (!keys.components->is_array()) Fail(where, "'components' must be a list");
            for (const Json& c : *keys.components) AddComponent(c, object, where);
        }
        BuildChildren(keys.children, object, scene, where, depth);
        return object;
    }

    // Runs after the whole tree is built, so a field may refer to an object that comes later in
    // the file. Components are filled in the order they were added.
    void ApplyFields() {
        for (auto& p : pending_) {
            // A reading visitor only looks the fields up.
            FieldVisitor v(FieldVisitor::Mode::Read, const_cast<Json&>(*p.fields), &refs_);
            try {
                p.component->visit(v);
            } catch (const FieldError& e) {
                Fail(Where(p), e.what());
            }
            // Whatever the component's visit did not ask for is a misspelt or outdated name, and
            // it is reported rather than dropped.
            auto extra = v.Unvisited();
            if (!extra.empty()) Fail(Where(p), "unknown field '" + extra.front() + "'");
        }
    }

    // The top-level objects begun so far, finished or not: what a failed build takes away.
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw SceneFileError(file_ + ": object '" + where + "': " + what);
    }

    // Worded only for a fault: the object's path within the build, then its component.
    static std::string Where(const PendingFields& p) { return *p.where + "': component '" + *p.type; }

    // The object has no path of its own yet, so a bad name is reported against its parent.
    std::string NameOf(const EntryKeys& keys, const std::string& parentPath) const {
        if (!keys.name) return "GameObject";
        if (!keys.name->is_string()) Fail(parentPath, "an object's 'name' must be a string");
        return keys.name->get<std::string>();
    }

    // Made at its length at once, rather than grown through a temporary.
    static std::string PathOf(const std::string& parentPath, const std::string& name) {
        if (parentPath.empty()) return name;
        std::string path;
        path.reserve(parentPath.size() + 1 + name.size());
        path.append(parentPath).append(1, '/').append(name);
        return path;
    }

    // File loads pass no map, so their keys are ignored here. For a clone, emplace keeps the first
    // object if a key were to appear twice.
    void MapKey(const Json* key, Object* made) {
        if (remap_ && key) remap_->emplace(std::stoull(key->get_ref<const std::string&>()), made);
    }

    void ApplyObjectKeys(const Json& j, GameObject* object, const std::string& where) {
        try {
            // Read in place, as the fields are: a reading visitor only looks the keys up.
            FieldVisitor v(FieldVisitor::Mode::Read, const_cast<Json&>(j), nullptr);
            // Each value starts as the object's present one, so a key the entry leaves out is set
            // back unchanged. For a prefab's instance this keeps the prefab's own tag, layer and
            // pose.
            std::string tag = object->tag();
            int layer = object->layer();
            bool active = true;
            glm::vec3 position = object->transform()->localPosition();
            glm::quat rotation = object->transform()->localRotation();
            glm::vec3 scale = object->transform()->localScale();
            v.field("tag", tag);
            v.field("layer", layer);
            v.field("active", active);
            v.field("position", position);
            v.field("rotation", rotation);
            v.field("scale", scale);
            // Checked before the first setter, so an entry with a bad value changes nothing on the
            // object.
            if (layer < 0 || layer > 31) throw FieldError("field 'layer': must be 0 to 31");
            object->SetTag(tag);
            object->SetLayer(layer);
            object->transform()->SetLocalPosition(position);
            object->transform()->SetLocalRotation(rotation);
            object->transform()->SetLocalScale(scale);
            if (!active) object->SetActive(false);
        } catch (const FieldError& e) {
            Fail(where, e.what());
        }
    }

    // `where` is a kept path: pending fields point at it.
    void AddComponent(const Json& c, GameObject* object, const std::string& where) {
        const Json *type = nullptr, *enabled = nullptr, *fields = nullptr, *key = nullptr;
        const std::string* unknown = nullptr;
        if (c.is_object()) {
            for (const auto& [name, value] : c.get_ref<const Json::object_t&>()) {
                const std::string_view k = name;
                if (k == "type") type = &value;
                else if (k == "enabled") enabled = &value;
                else if (k == "fields") fields = &value;
                else if (k == "key") key = &value;
                else if (!unknown) unknown = &name;
            }
        }
        // Also catches an entry that is no JSON object, as `type` is then still null. It must come
        // before the unknown-key check, whose message uses the type's name.
        if (!type || !type->is_string()) Fail(where, "a component needs a \"type\"");
        const std::string& typeName = type->get_ref<const std::string&>();
        if (unknown) Fail(where, "component '" + typeName + "': unknown key '" + *unknown + "'");
        Component* component = nullptr;
        if (typeName == "Transform") {
            // An object already has its transform, so an entry of this type addresses that one
            // instead of adding a second.
            component = object->transform();
        } else {
            TypeInfo* info = TypeNamed(typeName);
            if (!info || !info->factory) Fail(where, "unknown component type '" + typeName + "'");
            component = object->AddComponent(*info);
        }
        // Components are mapped as well as objects, since a cloned reference may carry a
        // component's key.
        MapKey(key, component);
        if (enabled) {
            if (!enabled->is_boolean()) Fail(where, "component '" + typeName + "': 'enabled' must be true or false");
            // The value must be a boolean for any component, but it takes effect only on a
            // Behaviour.
            if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(enabled->get<bool>());
        }
        if (fields) {
            if (!fields->is_object()) Fail(where, "component '" + typeName + "': 'fields' must be an object");
            // Only queued: visiting now could meet references to objects not built yet. `where`
            // lives in paths_ and the type name in the entry, so both addresses hold until
            // ApplyFields.
            pending_.push_back({component, fields, &where, &typeName});
        }
    }

    // A scene names the same few types thousands of times; no type is added while it builds.
    // The names are views into the entries, which outlive the build.
    TypeInfo* TypeNamed(std::string_view name) {
        // One lookup serves both cases: a new name goes in as null and is then filled. A name with
        // no type stays null, which AddComponent reports.
        auto [it, added] = types_.try_emplace(name, nullptr);
        if (added) it->second = TypeInfo::FindByName(name);
        return it->second;
    }

    // Each object's path, made once and kept for its children's paths and its components'
    // pending fields.
    const std::string& Keep(std::string&& where) { return paths_.emplace_back(std::move(where)); }

    // An entry without 'children' is a leaf. The recursion through Build raises the depth by one
    // for each level, which is what its limit counts.
    void BuildChildren(const Json* children, GameObject* object, int scene, const std::string& where, int depth) {
        if (!children) return;
        if (!children->is_array()) Fail(where, "'children' must be a list");
        for (const Json& child : *children) Build(child, object->transform(), scene, where, depth + 1);
    }

    // Loads the prefab as a complete tree of its own under `parent`, then lays the instance's
    // keys, components and children over it. The instance's component fields join this Builder's
    // queue, so they are applied after the prefab's own.
    GameObject* BuildPrefab(const Json& j, const EntryKeys& keys, Transform* parent, int scene,
                            const std::string& parentPath, int depth) {
        if (!keys.prefab->is_string()) Fail(parentPath, "'prefab' must be a path");
        const std::string path = keys.prefab->get<std::string>();
        std::string error = "no prefab loader";
        // This parsed tree dies with the call. That is sound because LoadEntries uses a separate
        // Builder, which applies the prefab's fields before it returns and leaves nothing queued
        // that points here.
        std::optional<Json> prefab = Prefabs() ? Prefabs()(path, error) : std::nullopt;
        if (!prefab) Fail(parentPath.empty() ? path : parentPath, "prefab '" + path + "': " + error);
        // The prefab resolves its own references; then the instance's overrides apply.
        std::vector<GameObject*> made = LoadEntries({&*prefab, 1}, parent, scene, path);
        GameObject* object = made.front();
        // The prefab's own Builder has finished and will no longer clean up, so from here a fault
        // in the overrides relies on this list.
        if (depth == 0) roots_.push_back(object);
        // Taken before SetName below, so messages name the object as the prefab does: an instance
        // called "Boss" of a prefab "Enemy" is reported as "Enemy".
        const std::string& where = Keep((parentPath.empty() ? "" : parentPath + "/") + object->name());
        if (keys.unknownInInstance) Fail(where, "unknown key '" + *keys.unknownInInstance + "'");
        if (keys.name && keys.name->is_string()) object->SetName(keys.name->get<std::string>());
        ApplyObjectKeys(j, object, where);
        if (keys.components)
            for (const Json& c : *keys.components) AddComponent(c, object, where);
        BuildChildren(keys.children, object, scene, where, depth);
        return object;
    }

    const std::string& file_;
    RefCodec& refs_;
    std::map<uint64_t, Object*>* remap_;
    std::vector<PendingFields> pending_;
    std::deque<std::string> paths_;  // stays put as it grows
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string_view, TypeInfo*> types_;
};

// Writes the form that Build reads. `withKeys` adds each object's and component's instance key,
// which Clone needs to map references; a dump leaves them out. References inside fields are spelt
// by `refs`.
Json WriteObject(GameObject* object, RefCodec& refs, bool withChildren, bool withKeys) {
    Json j;
    j["name"] = object->name();
    if (withKeys) j["key"] = std::to_string(object->key());
    j["tag"] = object->tag();
    j["layer"] = object->layer();
    j["active"] = object->activeSelf();
    FieldVisitor v(FieldVisitor::Mode::Write, j, nullptr);
    glm::vec3 p = object->transform()->localPosition(), s = object->transform()->localScale();
    glm::quat r = object->transform()->localRotation();
    v.field("position", p);
    v.field("rotation", r);
    v.field("scale", s);
    // Each part is moved into its parent: a copy would copy every level of the tree again.
    Json components = Json::array();
    for (const auto& c : object->components()) {
        // Its pose is already written above, as the object's own position, rotation and scale.
        if (c.get() == object->transform()) continue;
        Json entry;
        entry["type"] = c->GetType().name;
        if (withKeys) entry["key"] = std::to_string(c->key());
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        Json fields = Json::object();
        FieldVisitor fv(FieldVisitor::Mode::Write, fields, &refs);
        c->visit(fv);
        // Moved only after the visit, because the visitor writes into `fields` where it stands.
        entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    j["components"] = std::move(components);
    if (withChildren) {
        Json children = Json::array();
        for (Transform* child : object->transform()->children())
            children.push_back(WriteObject(child->gameObject(), refs, true, withKeys));
        j["children"] = std::move(children);
    }
    return j;
}

// The entries are built where they stand: a prefab's one entry is never copied into a list.
std::vector<GameObject*> LoadEntries(std::span<const Json> objects, Transform* parent, int sceneHandle,
                                     const std::string& file) {
    // Each call has its own codec and Builder, so a prefab's paths are tried against the prefab's
    // root first and not against the roots of the scene that contains it.
    PathRefs refs;
    Builder builder(file, refs, nullptr);
    std::vector<GameObject*> made;
    // The hold spans building and field reading. A prefab inside an entry comes through here
    // again, so holds nest, and each way out must release exactly once.
    World::HoldAwake();
    try {
        for (const Json& j : objects) {
            made.push_back(builder.Build(j, parent, sceneHandle, "", 0));
            refs.localRoots.push_back(made.back());
        }
        builder.ApplyFields();
    } catch (...) {
        // Destroyed before the release, so no half-built object is still there when the hold ends.
        // For a prefab, the exception then goes on to the outer load, which clears its own roots
        // in the same way.
        for (GameObject* o : builder.roots()) World::DestroyImmediate(o);
        World::ReleaseAwake();
        throw;
    }
    World::ReleaseAwake();
    return made;
}

}  // namespace

void ObjectSerializer::SetPrefabLoader(PrefabLoader loader) { Prefabs() = std::move(loader); }

std::vector<GameObject*> ObjectSerializer::Load(const Json& objects, Transform* parent, int sceneHandle,
                                                const std::string& file) {
    if (!objects.is_array()) throw SceneFileError(file + ": 'objects' must be a list");
    // A view of the list is enough: fields are applied before LoadEntries returns, so nothing
    // points into `objects` afterwards.
    return LoadEntries(objects.get_ref<const Json::array_t&>(), parent, sceneHandle, file);
}

GameObject* ObjectSerializer::LoadObject(const Json& entry, Transform* parent, int sceneHandle,
                                         const std::string& file) {
    // One entry gives exactly one object or an exception, so front() has something to return.
    return LoadEntries({&entry, 1}, parent, sceneHandle, file).front();
}

Json ObjectSerializer::Dump(GameObject* object, bool withChildren) {
    PathRefs refs;
    return WriteObject(object, refs, withChildren, false);
}

// Gives the bare fields, without the type, key or enabled state that WriteObject puts around them.
Json ObjectSerializer::DumpComponent(Component* component) {
    PathRefs refs;
    Json fields = Json::object();
    FieldVisitor v(FieldVisitor::Mode::Write, fields, &refs);
    component->visit(v);
    return fields;
}

// Copies by way of JSON: the original is written with keys, Build makes new objects and maps each
// old key to its copy, and ApplyFields then resolves references through that map. A null original
// gives null.
GameObject* ObjectSerializer::Clone(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    KeyRefs refs;
    Json tree = WriteObject(original, refs, true, true);
    Builder builder("(copy of " + original->name() + ")", refs, &refs.remap);
    World::HoldAwake();
    GameObject* copy = nullptr;
    try {
        // Without a parent the copy goes to the active scene, whichever scene the original is in.
        copy = builder.Build(tree, parent, parent ? parent->gameObject()->sceneHandle() : World::activeScene(), "", 0);
        builder.ApplyFields();
    } catch (...) {
        for (GameObject* o : builder.roots()) World::DestroyImmediate(o);
        World::ReleaseAwake();
        throw;
    }
    // Only now may the tree go: until ApplyFields was done, the Builder's queue pointed into it.
    JsonReader::Release(tree);
    // Renamed while the hold still stands, so "Rocket" is already "Rocket(Clone)" when it is
    // released.
    copy->SetName(original->name() + "(Clone)");
    World::ReleaseAwake();
    return copy;
}

Json ObjectSerializer::Parse(const std::string& text, const std::string& file) {
    // No value means only that the quick reader did not take the text, so the library gets its
    // turn before anything is called an error.
    if (auto quick = JsonReader::Read(text)) return std::move(*quick);
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        throw SceneFileError(file + ": not valid JSON: " + e.what());
    }
}

GameObject* Instantiate(GameObject* original, Transform* parent) { return ObjectSerializer::Clone(original, parent); }

}  // namespace wm
