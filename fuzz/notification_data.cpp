// What a notification brings: the data of the one that opened the game (first byte even),
// or the device's schedule file in the data folder (first byte odd).

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzWorld.h"
#include "services/NotificationConsole.h"

using wm::fuzz::FuzzWorld;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    FuzzWorld::LoadEmptyScene();
    if (data[0] % 2 == 0) {
        wm::PlayerPrefs::SetInt(VariableConstants::current_plan_key, 2);
        wm::LocalNotifications::SetOpenedWith(text);
        auto* console = wm::GameObject::Create("Notifications")->AddComponent<NotificationConsole>();
        console->CheckNotifications();
        // The story position never moves backwards.
        if (wm::PlayerPrefs::GetInt(VariableConstants::current_plan_key, 0) < 2) abort();
    } else {
        FuzzWorld::WriteData("notifications.json", text);
        // Listed as the notifications verb lists them, dates and all.
        for (const auto& n : wm::LocalNotifications::scheduled()) (void)wm::Device::FormatDate(n.fireTime);
        for (const auto& n : wm::LocalNotifications::displayed()) (void)wm::Device::FormatDate(n.fireTime);
        wm::LocalNotifications::CancelAllDisplayed();
    }
    FuzzWorld::Clean();
    return 0;
}
