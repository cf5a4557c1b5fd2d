// The cross-promotion list as the server sends it: a JSON list of applications.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "fuzz/FuzzWorld.h"
#include "services/HouseAdServerData.h"

using wm::fuzz::FuzzWorld;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld::LoadEmptyScene();
    auto* ads = wm::GameObject::Create("HouseAd")->AddComponent<HouseAdServerData>();
    ads->ReadList(std::string(reinterpret_cast<const char*>(data), size));
    // The chosen entry is tapped as a player would; its store link is built from the id.
    ads->ad.id = ads->adData.empty() ? "" : ads->adData[static_cast<size_t>(ads->currentAd) % ads->adData.size()].id;
    ads->ClickADBtn();
    FuzzWorld::Clean();
    return 0;
}
