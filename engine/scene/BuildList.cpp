/*
 * Reads build.json into a list of scene entries and answers lookups by index or name from it. The
 * list and the content root share one static state, which Set replaces and Reset returns to no
 * entries and a root of ".". Lookups scan in list order and hand back copies, so the first of two
 * entries with the same key wins.
 */
#include "engine/scene/BuildList.h"

#include "engine/core/ObjectSerializer.h"
#include "engine/core/TextFile.h"

namespace wm {

namespace {
struct State {
    std::vector<SceneEntry> entries;
    std::string root = ".";
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void BuildList::Load(const std::string& contentRoot) {
    const std::string file = contentRoot + "/scenes/build.json";
    const std::optional<std::string> text = TextFile::Read(file);
    if (!text) throw SceneFileError(file + ": cannot be read");
    const Json j = ObjectSerializer::Parse(*text, file);
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw SceneFileError(file + ": expected {\"scenes\": [...]}");
    // Filled aside and handed to Set only at the end, so a bad entry that throws midway leaves the
    // earlier list and root in place.
    std::vector<SceneEntry> entries;
    for (const Json& e : j["scenes"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
            !e["file"].is_string())
            throw SceneFileError(file + ": each scene needs a \"name\" and a \"file\"");
        SceneEntry entry{e["name"].get<std::string>(), e["file"].get<std::string>(), -1};
        if (e.contains("index")) {
            if (!e["index"].is_number_integer()) throw SceneFileError(file + ": scene '" + entry.name + "': bad index");
            entry.buildIndex = e["index"].get<int>();
        }
        entries.push_back(std::move(entry));
    }
    Set(std::move(entries), contentRoot);
}

void BuildList::Set(std::vector<SceneEntry> entries, std::string contentRoot) {
    S().entries = std::move(entries);
    S().root = std::move(contentRoot);
}

// A negative index finds nothing, so asking for -1 does not return an addressable scene.
std::optional<SceneEntry> BuildList::ByIndex(int buildIndex) {
    for (const auto& e : S().entries)
        if (e.buildIndex == buildIndex && buildIndex >= 0) return e;
    return std::nullopt;
}

std::optional<SceneEntry> BuildList::ByName(std::string_view name) {
    for (const auto& e : S().entries)
        if (e.name == name) return e;
    return std::nullopt;
}

// One past the highest index, not the number of entries: indices 0, 1 and 4 give 5, and a list
// with only -1 entries gives 0.
int BuildList::sceneCountInBuildSettings() {
    int highest = -1;
    for (const auto& e : S().entries) highest = std::max(highest, e.buildIndex);
    return highest + 1;
}

const std::string& BuildList::contentRoot() { return S().root; }

std::string BuildList::PathOf(const SceneEntry& entry) { return S().root + "/scenes/" + entry.file; }

void BuildList::Reset() { S() = State{}; }

}  // namespace wm
