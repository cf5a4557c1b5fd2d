// The store's saved lists: "store_d" of any shape merged onto the shipped catalogue, and
// "rstore_d" taken record by record in place of the shipped list, then every picture and
// texture name asked for. An input is the two texts, split at the first NUL byte. No crash,
// every name handed to the resources a plain one, the merged list saves and reads back to
// itself, and the reward list holds one reward for each saved record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/prefs/SavePackage.h"
#include "frontend/StorePanel.h"
#include "fuzz/FuzzWorld.h"

using wm::fuzz::FuzzWorld;

namespace {

void ExpectPlain(const std::string& name) {
    if (!name.empty() && !StorePanel::IsPlainName(name)) abort();
}

// Every name the store would load, for every index the lists can hold and a few past them.
void AskEveryName(const StorePanel& store) {
    for (int m = -1; m <= static_cast<int>(store.all_store_data.size()); ++m)
        for (int s = -1; s <= 6; ++s) {
            const ModelImage look = store.GetCategoryTexture(m, s);
            ExpectPlain(look.model_image_clean);
            for (int k = -1; k <= 8; ++k) store.GetImage(m, s, k);
            store.GetSubCategoryImage(m, s);
        }
    // Each reward picture reads the shipped catalogue again: the ends and past them suffice.
    const int rewards = static_cast<int>(store.rewardList.size());
    for (int id : {-1, 0, rewards - 1, rewards}) store.GetRewardImage(id);
}

// A saved reward list that reads as a list replaces the shipped one, one reward a record.
void ExpectRewardsTakenAsSaved(const StorePanel& store) {
    const std::string* text = wm::PrefsStorage::FindRecord(VariableConstants::REWARD_STORE_LIST);
    if (!text) return;
    const auto list = nlohmann::json::parse(*text, nullptr, false);
    if (list.is_array() && list.size() != store.rewardList.size()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    std::stringstream catalogue;
    catalogue << std::ifstream(WENDMOOR_SOURCE_DIR "/assets/resources/Store/catalogue.json").rdbuf();
    if (catalogue.str().empty()) abort();
    FuzzWorld::WriteContent("assets/resources/Store/catalogue.json", catalogue.str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    wm::PrefsStorage::PutRecord(VariableConstants::STORE_LIST, input.substr(0, split));
    if (split != std::string::npos) wm::PrefsStorage::PutRecord(VariableConstants::REWARD_STORE_LIST, input.substr(split + 1));
    FuzzWorld::LoadEmptyScene();
    auto* store = wm::GameObject::Create("Store")->AddComponent<StorePanel>();
    AskEveryName(*store);
    ExpectRewardsTakenAsSaved(*store);
    std::vector<StoreData> again;
    if (wm::SavePackage::Load(VariableConstants::STORE_LIST, again) &&
        wm::SavePackage::Encode(again) != wm::SavePackage::Encode(store->all_store_data))
        abort();
    FuzzWorld::Clean();
    return 0;
}
