// The night's ad wrapper offline: the network message, the failure at once, no start or close.

#include <optional>

#include "chapters/night/Ad_Manager.h"
#include "core/StoreManager.h"
#include "engine/net/Reachability.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

class AdWrapper : public EngineFixture {};

TEST_F(AdWrapper, OfflineARewardedAdFailsAtOnceWithANetworkError) {
    struct Case {
        const char* what;
        bool gameManager;
        bool failureCallback;
    };
    for (const Case c : {Case{"with the game manager", true, true}, Case{"without it", false, true},
                         Case{"without a failure callback", true, false}}) {
        Runtime::ResetAll();
        Reachability::SetDeviceOnline(false);
        StoreManager* store = nullptr;
        if (c.gameManager) {
            store = GameObject::Create("store")->AddComponent<StoreManager>();
            store->alert_dialog = GameObject::Create("alert");
            store->alert_dialog->SetActive(false);
            store->alert_title = GameObject::Create("title")->AddComponent<Text>();
        }
        auto* wrapper = GameObject::Create("wrapper")->AddComponent<Ad_Manager>();
        int starts = 0, closes = 0;
        std::optional<AdFailedType> failed;
        std::function<void(AdFailedType)> onFailed;
        if (c.failureCallback) onFailed = [&](AdFailedType type) { failed = type; };
        wrapper->ShowRewardedAd([&] { ++starts; }, [&](bool) { ++closes; }, onFailed);
        EXPECT_EQ(starts, 0) << c.what;
        EXPECT_EQ(closes, 0) << c.what;
        EXPECT_FALSE(wrapper->isInvoked) << c.what;
        if (c.failureCallback) {
            EXPECT_EQ(failed, AdFailedType::NETWORK_ERROR) << c.what;
        }
        if (!store) continue;
        EXPECT_TRUE(store->alert_dialog->activeSelf()) << c.what;
        EXPECT_EQ(store->alert_title->text, "Network Error") << c.what;
    }
}

}  // namespace
}  // namespace wm::test
