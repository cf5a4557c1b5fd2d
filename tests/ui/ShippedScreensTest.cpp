// Every shipped scene of the build list and every prefab, as it first shows on a fresh data
// folder, passes the UI check at the phone's portrait screen and at the default window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/ObjectSerializer.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiCheck.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{1080, 2340}, {1280, 720}};

// Scenes whose screens are still to be laid out for both shapes, with the work that brings
// them; a listed scene that reads at both shapes must leave the list.
const std::map<std::string, std::string> kStillToLayOut = {};

std::vector<std::string> BuildListNames() {
    const std::string file = std::string(WENDMOOR_SOURCE_DIR) + "/scenes/build.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const Json build = ObjectSerializer::Parse(text.str(), file);
    std::vector<std::string> names;
    std::set<std::string> files;  // the reserved indices share one file
    for (const Json& entry : build.at("scenes"))
        if (files.insert(entry.at("file").get<std::string>()).second) names.push_back(entry.at("name"));
    return names;
}

// Resource paths of every prefab under assets/resources/, without the extension.
std::vector<std::string> PrefabPaths() {
    const fs::path root = fs::path(WENDMOOR_SOURCE_DIR) / "assets/resources";
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".prefab") paths.push_back(fs::relative(entry.path(), root).replace_extension().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ShippedScreens : public PrefsFixture {
protected:
    void Start(const Shape& shape) {
        Runtime::ResetAll();
        Reopen();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        BuildList::Load(WENDMOOR_SOURCE_DIR);
        Screen::SetSize(shape.width, shape.height);
        Camera::SetScreenSize(shape.width, shape.height);
    }
    static std::string Problems(const std::string& where, const Shape& shape) {
        std::string report;
        for (const UiProblem& p : UiCheck::Run())
            report += where + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ": " + p.rule + " " +
                      p.path + ": " + p.detail + "\n";
        return report;
    }
};

TEST_F(ShippedScreens, EveryBuildListSceneReadsAtBothShapes) {
    std::string report;
    for (const std::string& name : BuildListNames()) {
        std::string found;
        for (const Shape& shape : kShapes) {
            Start(shape);
            ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByName(name), LoadSceneMode::Single)) << name;
            Frames(10);
            found += Problems("scene " + name, shape);
        }
        if (!kStillToLayOut.contains(name)) report += found;
        else if (found.empty()) report += "scene " + name + " reads at both shapes: take it off the list of scenes still to lay out\n";
    }
    EXPECT_EQ(report, "");
}

TEST_F(ShippedScreens, EveryPrefabReadsAtBothShapes) {
    std::string report;
    for (const std::string& path : PrefabPaths())
        for (const Shape& shape : kShapes) {
            Start(shape);
            const auto prefab = Resources::Load<Prefab>(path);
            ASSERT_TRUE(prefab) << path;
            Instantiate(prefab);
            Frames(10);
            report += Problems("prefab " + path, shape);
        }
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace wm::test
