#pragma once
// Loads and unloads scenes by build index or name. Loads asked for during a frame happen
// at its end; asynchronous ones take at least one frame and can hold their activation.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/BuildList.h"

namespace wm {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    static int sceneCount();

    // Loads at once, outside the frame (start-up, tests); false when the scene is unknown.
    static bool LoadNow(const SceneEntry& entry, LoadSceneMode mode);
    // Runs the loads and unloads that are due; the frame loop calls it at the end of a frame.
    static void ProcessPending();
    static bool HasPending();

    static inline Event<Scene, LoadSceneMode> sceneLoaded;
    static inline Event<Scene> sceneUnloaded;
    static inline Event<Scene, Scene> activeSceneChanged;

    static void Reset();
};

}  // namespace wm
