/*
 * Turns the JSON scenes and prefabs under a content root into a flat list of places, each holding
 * its objects in depth-first order. Read drives the work: scene files from the build list, then
 * the prefabs code names, then a walk over the growing list that pulls in prefabs named by
 * component fields. AddObject fills a place by recursion, putting a prefab's tree where an
 * instance stands. The set of prefabs already read stops both repeats and endless loops between
 * prefabs whose fields name each other. The root path has to be set before the first load, since
 * files and prefab names are resolved against it.
 */
#include "scenes/SceneCatalog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ObjectSerializer.h"

namespace wm::test {

namespace {

// Stops a prefab that holds itself among its children from recursing for ever. Roots are depth 0,
// so depth 64 is still accepted and 65 throws.
constexpr int kMaxDepth = 64;

std::string PrefabFile(const std::string& resourcePath) {
    return "assets/resources/" + resourcePath + ".prefab";
}

// Every string inside a component's fields, however deep.
void CollectStrings(const Json& j, std::vector<std::string>& out) {
    // Iterating a JSON object yields its values, so field keys are not collected.
    if (j.is_string()) out.push_back(j.get<std::string>());
    if (j.is_structured())
        for (const Json& v : j) CollectStrings(v, out);
}

}  // namespace

SceneCatalog SceneCatalog::Read(const std::string& contentRoot, const std::set<std::string>& codePrefabs) {
    SceneCatalog catalog;
    catalog.root_ = contentRoot;
    const Json build = catalog.LoadFile("scenes/build.json");
    std::set<std::string> filesRead;  // the reserved indices share one file
    for (const Json& entry : build.at("scenes")) {
        const std::string file = entry.at("file").get<std::string>();
        // The first entry for a file gives the place its name; later entries for the same file add
        // nothing.
        if (filesRead.insert(file).second) catalog.ReadScene(entry.at("name").get<std::string>(), "scenes/" + file);
    }
    for (const std::string& prefab : codePrefabs) catalog.ReadPrefab(prefab);
    // Prefabs named by fields are read after the place naming them is complete.
    for (size_t i = 0; i < catalog.places_.size(); ++i) {
        // Copied, because ReadPrefab appends to places_ and may move its elements. The loop goes
        // by index and rereads the size for the same reason, so prefabs added here get their turn
        // too.
        const std::set<std::string> named = catalog.places_[i].prefabs;
        for (const std::string& prefab : named) catalog.ReadPrefab(prefab);
    }
    return catalog;
}

const CatalogPlace* SceneCatalog::Find(const std::string& placeName) const {
    for (const CatalogPlace& p : places_)
        if (p.name == placeName) return &p;
    return nullptr;
}

std::vector<const CatalogPlace*> SceneCatalog::PlacesNaming(const std::string& prefab) const {
    std::vector<const CatalogPlace*> found;
    for (const CatalogPlace& p : places_)
        if (p.prefabs.contains(prefab)) found.push_back(&p);
    return found;
}

bool SceneCatalog::PrefabExists(const std::string& contentRoot, const std::string& resourcePath) {
    // Callers pass any field text, so a string that could climb out of the resources folder is
    // refused before the disk is asked.
    if (resourcePath.empty() || resourcePath.find("..") != std::string::npos) return false;
    // With an error code, a string the file system rejects as a path gives false and does not
    // throw.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(contentRoot) / PrefabFile(resourcePath), error);
}

void SceneCatalog::ReadScene(const std::string& name, const std::string& file) {
    const Json scene = LoadFile(file);
    CatalogPlace place{name, file, {}, {}};
    for (const Json& object : scene.at("objects")) AddObject(object, file, place, -1, 0);
    places_.push_back(std::move(place));
}

void SceneCatalog::ReadPrefab(const std::string& resourcePath) {
    if (!prefabsRead_.insert(resourcePath).second) return;
    CatalogPlace place{"prefab " + resourcePath, PrefabFile(resourcePath), {}, {}};
    AddObject(LoadFile(place.file), place.file, place, -1, 0);
    places_.push_back(std::move(place));
}

// One object entry and its children; a prefab instance is its prefab's tree with the
// instance's name, extra components and extra children, as the loader builds it.
void SceneCatalog::AddObject(const Json& entry, const std::string& file, CatalogPlace& place, int parent, int depth) {
    if (depth > kMaxDepth) throw SceneFileError(place.file + ": objects nest too deeply");
    Json object = entry;
    std::string writtenIn = file;
    if (entry.contains("prefab")) {
        writtenIn = PrefabFile(entry.at("prefab").get<std::string>());
        object = LoadFile(writtenIn);
        if (entry.contains("name")) object["name"] = entry["name"];
        if (entry.contains("tag")) object["tag"] = entry["tag"];
        // Extras go after the prefab's own entries; push_back turns a missing list into an array.
        for (const char* list : {"components", "children"})
            if (entry.contains(list))
                for (const Json& extra : entry[list]) object[list].push_back(extra);
    }
    CatalogObject made;
    made.name = object.value("name", std::string("GameObject"));
    made.tag = object.value("tag", std::string("Untagged"));
    made.parent = parent;
    made.path = parent < 0 ? made.name : place.objects[parent].path + "/" + made.name;
    made.file = writtenIn;
    made.types.push_back("Transform");
    // Keeps fields[i] matched with types[i].
    made.fields.push_back(nullptr);
    if (object.contains("components"))
        for (const Json& c : object["components"]) {
            const std::string type = c.at("type").get<std::string>();
            // A written Transform adds no second type, but its fields are still searched for
            // prefab names below.
            if (type != "Transform") {
                made.types.push_back(type);
                made.fields.push_back(c.value("fields", Json()));
            }
            std::vector<std::string> strings;
            if (c.contains("fields")) CollectStrings(c["fields"], strings);
            for (const std::string& s : strings)
                if (PrefabExists(root_, s)) place.prefabs.insert(s);
        }
    // The parent goes in before its children, which need its index and finished path.
    place.objects.push_back(std::move(made));
    const int self = static_cast<int>(place.objects.size()) - 1;
    if (object.contains("children"))
        for (const Json& child : object["children"]) AddObject(child, writtenIn, place, self, depth + 1);
}

Json SceneCatalog::LoadFile(const std::string& relative) const {
    std::ifstream in(std::filesystem::path(root_) / relative);
    if (!in) throw SceneFileError(relative + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ObjectSerializer::Parse(text.str(), relative);
}

}  // namespace wm::test
