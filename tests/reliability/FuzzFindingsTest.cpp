// Inputs the fuzz targets found faults with, kept as plain cases. In the sanitizer build a
// relapse is a sanitizer report; in every build, a wrong answer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/platform/LocalNotifications.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

class NotificationFile : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = FreshDataDir();
        Application::SetPaths(data, WENDMOOR_SOURCE_DIR);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        fs::remove_all(data);
    }
    std::string data;
};

TEST_F(NotificationFile, NumbersThatAreNotWholeOrDoNotFitMakeTheFileDamaged) {
    const std::string good = R"({"id": 1, "fire-ms": 4102444800000, "badge": 2})";
    struct Case {
        const char* what;
        std::string file;
        size_t scheduled;
    };
    const Case cases[] = {
        {"whole numbers", R"({"next-id": 2, "channels": [], "scheduled": [)" + good + R"(], "displayed": []})", 1},
        {"an id far past an int", R"({"next-id": 2, "channels": [], "scheduled": [{"id": 1e30, "fire-ms": 1}], "displayed": []})", 0},
        {"a fractional time", R"({"next-id": 2, "channels": [], "scheduled": [{"id": 1, "fire-ms": 1.5}], "displayed": []})", 0},
        {"a badge past an int", R"({"next-id": 2, "channels": [], "scheduled": [{"id": 1, "fire-ms": 1, "badge": 99999999999}], "displayed": []})", 0},
        {"a next id past an int", R"({"next-id": 18446744073709551615, "channels": [], "scheduled": [], "displayed": []})", 0},
        {"an importance past an int", R"({"channels": [{"id": "c", "importance": -1e300}], "scheduled": [], "displayed": []})", 0},
    };
    for (const Case& c : cases) {
        LocalNotifications::Reset();
        fs::remove(data + "/notifications.json.damaged");
        std::ofstream(data + "/notifications.json") << c.file;
        EXPECT_EQ(LocalNotifications::scheduled().size(), c.scheduled) << c.what;
        EXPECT_EQ(fs::exists(data + "/notifications.json.damaged"), c.scheduled == 0) << c.what << ": kept aside";
    }
}

}  // namespace
}  // namespace wm::test
