// The link the game was opened with: the text after "?" may name a mini-game scene.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DeepLinkManager.h"
#include "engine/core/GameObject.h"
#include "fuzz/FuzzWorld.h"

using wm::fuzz::FuzzWorld;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld::LoadEmptyScene();
    auto* links = wm::GameObject::Create("DeepLink")->AddComponent<DeepLinkManager>();
    links->deeplinkScenes = {"ArcadeGame", "ThrowGame", ""};
    const std::string url(reinterpret_cast<const char*>(data), size);
    links->onDeepLinkActivated(url);
    const auto name = DeepLinkManager::SceneNameOf(url);
    // A chosen mini-game is one of the list, and only when the link named it.
    const int chosen = links->selectedMinigameIndex;
    if (chosen >= static_cast<int>(links->deeplinkScenes.size())) abort();
    if (chosen >= 0 && (!name || *name != links->deeplinkScenes[static_cast<size_t>(chosen)])) abort();
    FuzzWorld::Clean();
    return 0;
}
