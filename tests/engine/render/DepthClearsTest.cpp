// A camera that clears only depth and draws nothing may leave its clear out, but only
// where no later camera draws on that depth without clearing it.

#include <gtest/gtest.h>

#include "engine/render/gl/DepthClears.h"

namespace wm::test {
namespace {

using Flags = CameraClearFlags;

TEST(DepthClearsTest, LeavesOutOnlyClearsThatNoDrawingCouldSee) {
    struct Case {
        const char* what;
        std::vector<DepthClears::Pass> passes;
        std::vector<bool> needed;
    };
    const Case cases[] = {
        {"the world, then an empty hands camera", {{Flags::Skybox, true}, {Flags::Depth, false}}, {true, false}},
        {"the world, then hands that show", {{Flags::Skybox, true}, {Flags::Depth, true}}, {true, true}},
        {"a colour clear always shows", {{Flags::SolidColor, false}}, {true}},
        {"a later camera draws on the depth as it stands",
         {{Flags::Skybox, true}, {Flags::Depth, false}, {Flags::Nothing, true}},
         {true, true, true}},
        {"a later camera clears depth itself", {{Flags::Skybox, true}, {Flags::Depth, false}, {Flags::Depth, true}},
         {true, false, true}},
        {"a clear in between may cover another rectangle",
         {{Flags::Skybox, true}, {Flags::Depth, false}, {Flags::Depth, true}, {Flags::Nothing, true}},
         {true, true, true, true}},
        {"a later camera that draws nothing", {{Flags::Depth, false}, {Flags::Nothing, false}}, {false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(DepthClears::Needed(c.passes), c.needed) << c.what;
}

}  // namespace
}  // namespace wm::test
