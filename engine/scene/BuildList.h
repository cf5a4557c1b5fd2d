#pragma once
// Which scene file each build index and scene name stands for. Addressable scenes are
// listed by name only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

struct SceneEntry {
    std::string name;
    std::string file;  // relative to the content root's scenes/ folder
    int buildIndex = -1;  // -1 for addressable scenes
};

class BuildList {
public:
    // Reads scenes/build.json under `contentRoot`; throws SceneFileError when it is broken.
    static void Load(const std::string& contentRoot);
    static void Set(std::vector<SceneEntry> entries, std::string contentRoot);

    static std::optional<SceneEntry> ByIndex(int buildIndex);
    static std::optional<SceneEntry> ByName(std::string_view name);
    static int sceneCountInBuildSettings();
    static const std::string& contentRoot();
    static std::string PathOf(const SceneEntry& entry);
    static void Reset();
};

}  // namespace wm
