/*
 * Turns scene requests into queued work and carries it out in ProcessPending. A load is looked up
 * in BuildList, queued, and later passed to LoadNow, which parses the file, changes World and
 * raises the events; an unload is queued by handle. Loads and unloads share one static queue, and
 * an asynchronous request also shares its AsyncOperation with the caller.
 */
#include "engine/scene/SceneManager.h"

#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

// One queued load or unload. A null operation marks a synchronous load, which runs at the next
// ProcessPending without waiting.
struct Request {
    std::optional<SceneEntry> entry;  // a load; empty for an unload
    LoadSceneMode mode = LoadSceneMode::Single;
    int unloadHandle = 0;
    std::shared_ptr<AsyncOperation> operation;
};

std::vector<Request>& Pending() {
    static std::vector<Request> pending;
    return pending;
}

std::string ReadFile(const std::string& path) {
    std::optional<std::string> text = TextFile::Read(path);
    if (!text) throw SceneFileError(path + ": cannot be read");
    return std::move(*text);
}

// Raises sceneUnloaded through the removal callback; a removal that should stay silent calls
// World::RemoveScene directly.
void Unload(int handle) {
    World::RemoveScene(handle, [](Scene scene) { SceneManager::sceneUnloaded.Raise(scene); });
}

std::shared_ptr<AsyncOperation> Queue(std::optional<SceneEntry> entry, LoadSceneMode mode, bool async) {
    auto op = async ? std::make_shared<AsyncOperation>() : nullptr;
    Pending().push_back({std::move(entry), mode, 0, op});
    return op;
}

// Passes the lookup result through and logs when it is empty, so an unknown scene queues nothing
// and the asynchronous calls return null.
std::optional<SceneEntry> Known(std::optional<SceneEntry> entry, const std::string& asked) {
    if (!entry) Log::Error("Scene '" + asked + "' couldn't be loaded because it is not in the build list");
    return entry;
}

}  // namespace

// The file is read and its top level checked before World is touched, so a missing file or an
// unknown key throws with the current scenes still loaded.
bool SceneManager::LoadNow(const SceneEntry& entry, LoadSceneMode mode) {
    const std::string path = BuildList::PathOf(entry);
    Json file = ObjectSerializer::Parse(ReadFile(path), path);
    if (!file.is_object() || !file.contains("objects"))
        throw SceneFileError(path + ": expected {\"objects\": [...]}");
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "objects" && it.key() != "name")
            throw SceneFileError(path + ": unknown key '" + it.key() + "'");

    // Taken before the unloads, because activeSceneChanged has to report the scene that was active
    // until now.
    const Scene previous = GetActiveScene();
    if (mode == LoadSceneMode::Single)
        for (SceneRecord* s : World::LoadedScenes()) Unload(s->handle);
    const int handle = World::AddScene(entry.name, path, entry.buildIndex);
    // Made active before its objects load, so a query for the active scene during the load already
    // gets the new one.
    if (mode == LoadSceneMode::Single) World::SetActiveScene(handle);
    try {
        ObjectSerializer::Load(file["objects"], nullptr, handle, path);
    } catch (...) {
        // Takes the half-loaded scene out again. No sceneUnloaded is raised, since its sceneLoaded
        // never was.
        World::RemoveScene(handle);
        throw;
    }
    JsonReader::Release(file);
    sceneLoaded.Raise(Scene(handle), mode);
    if (mode == LoadSceneMode::Single) activeSceneChanged.Raise(previous, Scene(handle));
    return true;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (auto e = Known(BuildList::ByIndex(buildIndex), "#" + std::to_string(buildIndex))) Queue(e, mode, false);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (auto e = Known(BuildList::ByName(name), std::string(name))) Queue(e, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto e = Known(BuildList::ByIndex(buildIndex), "#" + std::to_string(buildIndex));
    return e ? Queue(e, mode, true) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto e = Known(BuildList::ByName(name), std::string(name));
    return e ? Queue(e, mode, true) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid()) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // The mode is only a filler here; the empty entry makes ProcessPending take the unload path.
    Pending().push_back({std::nullopt, LoadSceneMode::Additive, scene.handle(), op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

bool SceneManager::HasPending() { return !Pending().empty(); }

void SceneManager::ProcessPending() {
    // The queue is emptied before any request runs, so a load asked for by an event handler or a
    // completion callback lands in the fresh queue and waits for the next call instead of changing
    // the list being walked.
    auto requests = std::move(Pending());
    Pending().clear();
    std::vector<Request> waiting;
    for (auto& r : requests) {
        if (r.operation) {
            // An asynchronous request reads its file over a frame, then waits for activation.
            if (Time::frameCount() <= r.operation->startedFrame_) {
                // An operation created in frame 10 stops here at the end of frame 10 (10 <= 10)
                // and goes on at the end of frame 11.
                r.operation->progress_ = 0.5f;
                waiting.push_back(std::move(r));
                continue;
            }
            r.operation->progress_ = 0.9f;
            // Only loads can be held; an unload ignores allowSceneActivation. A held load is
            // tested again on each call and does not block the requests behind it.
            if (r.entry && !r.operation->allowSceneActivation) {
                waiting.push_back(std::move(r));
                continue;
            }
        }
        if (r.entry)
            LoadNow(*r.entry, r.mode);
        else
            Unload(r.unloadHandle);
        // Finished only after the scene events were raised, so their handlers run before the
        // operation completes.
        if (r.operation) r.operation->Finish();
    }
    // Requests still waiting go behind those queued during this pass.
    for (auto& r : waiting) Pending().push_back(std::move(r));
}

Scene SceneManager::GetActiveScene() {
    auto loaded = World::LoadedScenes();
    return loaded.empty() ? Scene() : Scene(World::activeScene());
}

// Refuses the persistent scene and scenes that are not loaded. Choosing the scene that is already
// active succeeds without raising the event.
bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.isLoaded() || scene.handle() == World::persistentScene()) return false;
    const Scene previous = GetActiveScene();
    World::SetActiveScene(scene.handle());
    if (!(previous == scene)) activeSceneChanged.Raise(previous, scene);
    return true;
}

// Searches loaded scenes only; when several share the name, the first one listed is returned.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (SceneRecord* s : World::LoadedScenes())
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (SceneRecord* s : World::LoadedScenes())
        if (s->buildIndex == buildIndex) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::GetSceneAt(int index) {
    auto loaded = World::LoadedScenes();
    return index >= 0 && index < static_cast<int>(loaded.size()) ? Scene(loaded[index]->handle) : Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(World::LoadedScenes().size()); }

// Drops the requests without finishing their operations, so one still held by a caller gets no
// completion.
void SceneManager::Reset() { Pending().clear(); }

}  // namespace wm
