// The shipped supermarket scene read at load: as shipped it starts; short of a map point, a start
// pose or a car pose, without a named object, or with a level starting at no start pose, it
// stops with one line naming the controller and the gap.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using Json = wm::Json;

Json* Named(Json& objects, const std::string& name) {
    for (Json& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (Json* hit = Named(o["children"], name)) return hit;
    }
    return nullptr;
}

Json& Fields(Json& objects, const std::string& object) {
    Json* o = Named(objects, object);
    for (Json& c : (*o)["components"])
        if (c.value("type", "") == object) return c["fields"];
    throw std::runtime_error("no " + object);
}

class ShoppingSceneCheck : public wm::test::EngineFixture {
protected:
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
    }
    // The one line the load stops with, or empty when the scene starts.
    static std::string Start(const std::function<void(Json&)>& change) {
        const std::string file = std::string(WENDMOOR_SOURCE_DIR) + "/scenes/shopping.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        Json scene = wm::ObjectSerializer::Parse(text.str(), file);
        change(scene["objects"]);
        try {
            wm::ObjectSerializer::Load(scene["objects"], nullptr, wm::World::activeScene(), file);
            Frames(2);
        } catch (const wm::SceneFileError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(ShoppingSceneCheck, AGapInWhatTheLevelsIndexOrNameStopsTheLoadNamingIt) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* line;  // in the refusal; empty: the scene starts
    };
    const auto controller = [](Json& o) -> Json& { return Fields(o, "ReferenceManager_Shoping"); };
    const Case cases[] = {
        {"as shipped", [](Json&) {}, ""},
        {"a map point short",
         [](Json& o) {
             Json& points = Fields(o, "LevelManager")["mapPositions"];
             while (points.size() > 33) points.erase(points.size() - 1);
         },
         "fewer than 34 map points"},
        {"a start pose short", [&](Json& o) { controller(o)["fps_start_positions"].erase(10); },
         "fewer than 11 start poses"},
        {"a car pose short", [&](Json& o) { controller(o)["carPositions"].erase(3); }, "fewer than 4 car poses"},
        {"no driven car", [&](Json& o) { controller(o).erase("car1"); }, "no car1"},
        {"a level at no start pose",
         [](Json& o) { Fields(o, "LevelManager")["levels_data"][3]["_player_transform_id"] = 11; },
         "level 3 starts at no start pose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::test::EngineFixture::TearDown();
        wm::test::EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);  // the scene's texts and graphs
        const std::string line = Start(c.change);
        if (std::string(c.line).empty()) {
            EXPECT_EQ(line, "");
            continue;
        }
        EXPECT_NE(line.find("ReferenceManager_Shoping"), std::string::npos) << line;
        EXPECT_NE(line.find(c.line), std::string::npos) << line;
    }
}

}  // namespace
