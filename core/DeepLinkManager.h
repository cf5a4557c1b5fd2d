#pragma once
// Takes the application's deep links, at launch and while the game runs: the text after
// "?" names a mini-game scene, which is accepted only when it is one of a fixed list.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class DeepLinkManager : public wm::MonoBehaviour {
    WM_COMPONENT(DeepLinkManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("deeplinkScenes", deeplinkScenes); }

    static DeepLinkManager* Instance() { return instance.get(); }
    std::string deeplinkURL;
    std::vector<std::string> deeplinkScenes;
    int selectedMinigameIndex = -1;

    void Awake() override;
    void OnDestroy() override;
    void onDeepLinkActivated(const std::string& url);
    bool IsValidScene(const std::string& scene);
    // The scene name a link carries: between the first "?" and the next one, or the end.
    static std::optional<std::string> SceneNameOf(const std::string& url);
    // Whether the last link received named a listed mini-game.
    bool lastLinkAccepted() const { return lastLinkAccepted_; }

private:
    void OnLinkWhileRunning(const std::string& url);
    static inline wm::Ref<DeepLinkManager> instance;
    int linkSubscription_ = 0;
    bool lastLinkAccepted_ = false;
};
