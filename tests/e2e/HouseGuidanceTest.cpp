// The guidance of the first level through the real game: the route the path finder draws
// along the shown footstep trail runs from the level's start through the doorways and ends
// at the object the level's step makes glow.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "support/GameProcess.h"

namespace {

using wm::test::RunGame;
using wm::test::ScriptRun;

const nlohmann::json* Component(const nlohmann::json& dump, const std::string& type) {
    for (const auto& c : dump["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

glm::vec3 Vec(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// The answer of the script's command at `line`.
const nlohmann::json& At(const ScriptRun& run, size_t line) {
    static const nlohmann::json none;
    return line < run.answers.size() ? run.answers[line] : none;
}

TEST(HouseGuidance, TheFirstLevelsRouteEndsAtTheGlowingPacifier) {
    const std::string data = wm::test::FreshDataDir();
    const std::string script =
        wm::test::kPastTheAgeGate +
        "set-pref control_t int 1\nset-pref mcutscene int 1\n"
        "wait-scene Home 5\nwait 5.2\ntap MainMenu/Buttons/Play\nwait-scene House 5\n"
        "wait 10\ntap \"Chating3D(Clone)/UI/Skip\"\nwait 2\n"
        // line 14 onward: what the level shows now
        "find ReferenceManager/FootSteps/Paths/Path_8\n"
        "dump PathFinder/Route_8_Line\n"
        "dump ReferenceManager\n"
        "dump Environment/BabyRoom/Choosni\n"
        "dump \"FPS Player\"\n";
    const auto run = RunGame(script, "--date 2026-06-01", data);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText << "\n" << run.answers.back().dump();
    constexpr size_t kFind = 14;
    EXPECT_EQ(At(run, kFind)["active"], true) << "level 1 shows the pacifier's trail";

    const nlohmann::json& lineDump = At(run, kFind + 1);
    EXPECT_EQ(lineDump["active"], true) << "the route shows with its trail";
    const auto* line = Component(lineDump, "LineRenderer");
    ASSERT_NE(line, nullptr) << lineDump.dump();
    const auto& points = (*line)["fields"]["positions"];
    ASSERT_GE(points.size(), 3u) << "a turn at least, through the doorways: " << points.dump();

    // The step's glowing object: the controller's glow slot 0, lit by the level's set-up.
    const auto* house = Component(At(run, kFind + 2), "ReferenceManager");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ((*house)["fields"]["highlightedObjects"][0], "Environment/BabyRoom/Choosni");
    const nlohmann::json& pacifier = At(run, kFind + 3);
    const auto* mesh = Component(pacifier, "MeshRenderer");
    ASSERT_NE(mesh, nullptr);
    EXPECT_NE((*mesh)["fields"].dump().find("DecayMaterial"), std::string::npos) << "the pacifier glows";
    const glm::vec3 target = Vec(Component(pacifier, "Transform")->at("fields")["localPosition"]);

    // The route runs from its target's end (first) to its start (last); the pacifier lies on
    // the counter, so the route ends on the floor cell in front of it.
    const glm::vec3 end = Vec(points.front()), start = Vec(points.back());
    EXPECT_LT(Flat(end, target), 0.45f) << points.dump();
    EXPECT_NEAR(end.y, 0.01f, 1e-3f) << "drawn just above the floor";
    const glm::vec3 player = Vec(Component(At(run, kFind + 4), "Transform")->at("fields")["localPosition"]);
    EXPECT_LT(Flat(start, player), 0.45f) << "from where the level starts the player";
    std::filesystem::remove_all(data);
}

}  // namespace
