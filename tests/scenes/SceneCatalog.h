#pragma once
// The shipped scenes and prefabs as their files give them, read without running the game:
// every object's path, tag and component types, prefab instances expanded in place.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace wm::test {

struct CatalogObject {
    std::string path;  // names from its place's root, joined by '/'
    std::string name;
    std::string tag;
    int parent = -1;                 // index in the place's objects; -1 for a root
    std::vector<std::string> types;  // "Transform" first, then the file's components in order
    std::vector<Json> fields;        // each type's fields as written (null for the Transform)
    std::string file;                // the file its entry is written in: a prefab's for its copies
};

struct CatalogPlace {
    std::string name;  // the build list's scene name, or "prefab <resource path>"
    std::string file;  // relative to the content root
    std::vector<CatalogObject> objects;
    std::set<std::string> prefabs;  // resource paths of the prefabs its component fields name
};

class SceneCatalog {
public:
    // Every scene of the build list under `contentRoot`, then every prefab under
    // assets/resources/ that a scene, a prefab or `codePrefabs` names, followed through
    // nested references. Throws SceneFileError naming a file that does not read.
    static SceneCatalog Read(const std::string& contentRoot, const std::set<std::string>& codePrefabs);

    const std::vector<CatalogPlace>& places() const { return places_; }
    const CatalogPlace* Find(const std::string& placeName) const;
    // The places that name `prefab` in a component field (the scenes it is shown in).
    std::vector<const CatalogPlace*> PlacesNaming(const std::string& prefab) const;
    static bool PrefabExists(const std::string& contentRoot, const std::string& resourcePath);

private:
    void ReadScene(const std::string& name, const std::string& file);
    void ReadPrefab(const std::string& resourcePath);
    void AddObject(const Json& entry, const std::string& file, CatalogPlace& place, int parent, int depth);
    Json LoadFile(const std::string& relative) const;

    std::string root_;
    std::vector<CatalogPlace> places_;
    std::set<std::string> prefabsRead_;
};

}  // namespace wm::test
