/*
 * Turns a deep link into a mini-game choice: Awake subscribes to links and handles the launch one,
 * onDeepLinkActivated extracts and checks the name, and OnLinkWhileRunning also tells
 * StoreManager. A launch link is only recorded, in selectedMinigameIndex and lastLinkAccepted_.
 */
#include "core/DeepLinkManager.h"

#include "core/StoreManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"

WM_REGISTER_COMPONENT(DeepLinkManager)

void DeepLinkManager::Awake() {
    // A second instance destroys its object and returns before subscribing, so links are handled
    // once.
    if (instance) {
        wm::Destroy(gameObject());
        return;
    }
    instance = this;
    linkSubscription_ =
        wm::Device::DeepLinkActivated().Subscribe([this](const std::string& url) { OnLinkWhileRunning(url); }, this);
    if (!wm::Device::launchUrl().empty())
        onDeepLinkActivated(wm::Device::launchUrl());
    else
        deeplinkURL = "[none]";
}

void DeepLinkManager::OnDestroy() { wm::Device::DeepLinkActivated().Unsubscribe(linkSubscription_); }

// A text a?b?c gives b, a? gives an empty name, and a text without a question mark gives none.
std::optional<std::string> DeepLinkManager::SceneNameOf(const std::string& url) {
    const size_t first = url.find('?');
    if (first == std::string::npos) return std::nullopt;
    const size_t next = url.find('?', first + 1);
    return url.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

void DeepLinkManager::onDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    const auto name = SceneNameOf(url);
    // The link is outside input: the log says only whether it was taken and what it chose.
    lastLinkAccepted_ = name && IsValidScene(*name);
    wm::Log::Info(lastLinkAccepted_ ? "deep link accepted: mini-game " + std::to_string(selectedMinigameIndex)
                                    : std::string("deep link ignored"));
}

void DeepLinkManager::OnLinkWhileRunning(const std::string& url) {
    onDeepLinkActivated(url);
    if (!lastLinkAccepted_) return;
    if (StoreManager* game = StoreManager::Instance()) game->OnDeepLinkAccepted();
}

// A match stores its list index, so the third entry gives 2; a miss leaves the earlier index
// standing, so read it together with lastLinkAccepted().
bool DeepLinkManager::IsValidScene(const std::string& scene) {
    for (size_t i = 0; i < deeplinkScenes.size(); ++i)
        if (deeplinkScenes[i] == scene) {
            selectedMinigameIndex = static_cast<int>(i);
            return true;
        }
    return false;
}
