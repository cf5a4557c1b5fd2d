// StorePanel: the shipped catalogue, the merge of the saved list onto it, saving and the
// look-ups the chapters make.

#include <optional>
#include <utility>

#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/prefs/SavePackage.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"
#include "frontend/TableFile.h"

namespace {

// The catalogue file: the default lists and the pictures, as the scene would hold them.
struct Catalogue {
    std::vector<Store_Cat_Images> store_images;
    std::vector<StoreData> all_store_data;
    std::vector<RewardItem> rewardList;

    void visit(wm::FieldVisitor& v) {
        v.field("store_images", store_images);
        v.field("all_store_data", all_store_data);
        v.field("rewardList", rewardList);
    }
};

template <class T>
bool InRange(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

// Saved flags copied by position onto the default items, only where both have the index.
void CopyFlags(const StorSubCategory& saved, StorSubCategory& merged) {
    for (size_t k = 0; k < merged.store_cat_items.size(); ++k) {
        StoreObject& item = merged.store_cat_items[k];
        item.is_open = item.is_selected = false;
        if (k >= saved.store_cat_items.size()) continue;
        item.is_open = saved.store_cat_items[k].is_open;
        item.is_selected = saved.store_cat_items[k].is_selected;
    }
}

int IntOf(const wm::Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() && std::in_range<int>(it->get<int64_t>())
               ? it->get<int>()
               : 0;
}

std::string StringOf(const wm::Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const wm::Json& ListOf(const wm::Json& j, const char* key) {
    static const wm::Json empty = wm::Json::array();
    const auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

// A record as saved; none where it does not read as one. Unknown fields are passed over.
template <class Record>
std::optional<Record> RecordOf(const wm::Json& j) {
    if (!j.is_object()) return std::nullopt;
    Record record;
    wm::Json copy = j;
    try {
        wm::FieldVisitor v(wm::FieldVisitor::Mode::Read, copy, nullptr);
        record.visit(v);
    } catch (const wm::FieldError&) {
        return std::nullopt;
    }
    return record;
}

// The stored list under `key` as JSON, when it is a list.
std::optional<wm::Json> StoredList(const char* key) {
    const std::string* text = wm::PrefsStorage::FindRecord(key);
    if (!text) return std::nullopt;
    wm::Json j = wm::Json::parse(*text, nullptr, false);
    if (j.is_array()) return j;
    wm::Log::Warning(std::string("store: the saved list '") + key +
                     "' is not a list; the shipped one is used");
    return std::nullopt;
}

// The saved list read record by record, so that a damaged or hand-edited record costs only
// itself: every record keeps its position, and unknown fields are passed over.
std::optional<std::vector<StoreData>> SavedStore() {
    const std::optional<wm::Json> j = StoredList(VariableConstants::STORE_LIST);
    if (!j) return std::nullopt;
    std::vector<StoreData> saved;
    for (const wm::Json& e : *j) {
        StoreData& entry = saved.emplace_back();
        if (!e.is_object()) continue;
        entry.id = IntOf(e, "id");
        entry.name = StringOf(e, "name");
        for (const wm::Json& c : ListOf(e, "categories")) {
            StorSubCategory& sub = entry.categories.emplace_back();
            if (!c.is_object()) continue;
            sub.id = IntOf(c, "id");
            sub.name = StringOf(c, "name");
            sub.cat_image = IntOf(c, "cat_image");
            for (const wm::Json& item : ListOf(c, "store_cat_items"))
                sub.store_cat_items.push_back(RecordOf<StoreObject>(item).value_or(StoreObject{}));
        }
    }
    return saved;
}

}  // namespace

void StorePanel::LoadCatalogue() {
    Catalogue read;
    if (!ReadTableFile(catalogue, read, "store")) return;
    store_images = std::move(read.store_images);
    all_store_data = std::move(read.all_store_data);
    rewardList = std::move(read.rewardList);
}

// The result keeps the defaults' shape: a saved category, sub-category or item the
// defaults lack is dropped, one they add comes in unbought. Saved flags carry over by
// position; a sub-category whose item count is unchanged keeps its saved records.
std::vector<StoreData> StorePanel::Merge(const std::vector<StoreData>& saved,
                                         const std::vector<StoreData>& defaults) {
    // A save from the release with three main categories gains the newer ones from the
    // defaults as every shorter save does.
    std::vector<StoreData> merged = defaults;
    for (size_t e = 0; e < merged.size() && e < saved.size(); ++e) {
        const StoreData& was = saved[e];
        StoreData& now = merged[e];
        for (size_t i = 0; i < now.categories.size() && i < was.categories.size(); ++i) {
            const StorSubCategory& savedSub = was.categories[i];
            StorSubCategory& sub = now.categories[i];
            if (savedSub.store_cat_items.size() == sub.store_cat_items.size()) {
                const int id = sub.id;
                sub = savedSub;
                sub.id = id;
            } else {
                CopyFlags(savedSub, sub);
            }
        }
    }
    return merged;
}

void StorePanel::LoadData() {
    defaults_ = all_store_data;
    const std::optional<std::vector<StoreData>> saved = SavedStore();
    if (!saved) {
        defaults_.clear();
        return;
    }
    all_store_data = Merge(*saved, defaults_);
    // Replaced in one write: a kill cannot leave the purchases deleted and not yet rewritten.
    wm::SavePackage::Save(VariableConstants::STORE_LIST, all_store_data);
    defaults_.clear();
    wm::Resources::UnloadUnusedAssets();
}

// Record by record as the store list is: a damaged reward is the shipped one at its place,
// not owned.
void StorePanel::LoadRData() {
    const std::optional<wm::Json> j = StoredList(VariableConstants::REWARD_STORE_LIST);
    if (!j) return;
    const std::vector<RewardItem> shipped = std::exchange(rewardList, {});
    for (const wm::Json& record : *j) {
        const size_t at = rewardList.size();
        RewardItem fallback = at < shipped.size() ? shipped[at] : RewardItem{};
        fallback.is_unlocked = fallback.isPlaced = false;
        RewardItem& reward =
            rewardList.emplace_back(RecordOf<RewardItem>(record).value_or(fallback));
        reward.id = static_cast<int>(at);
    }
    wm::Resources::UnloadUnusedAssets();
}

void StorePanel::SaveData() {
    wm::SavePackage::Save(VariableConstants::STORE_LIST, all_store_data);
    SendEvent();
}

void StorePanel::SaveRData() {
    wm::SavePackage::Save(VariableConstants::REWARD_STORE_LIST, rewardList);
}

void StorePanel::SendEvent() {
    if (!OnCoinsGiven.HasSubscribers()) wm::Log::Info("even is null");
    OnCoinsGiven.Raise();
}

StoreObject* StorePanel::Item(int m, int s, int k) {
    if (!InRange(all_store_data, m) || !InRange(all_store_data[m].categories, s)) return nullptr;
    auto& items = all_store_data[m].categories[s].store_cat_items;
    return InRange(items, k) ? &items[k] : nullptr;
}

const StoreObject* StorePanel::Item(int m, int s, int k) const {
    return const_cast<StorePanel*>(this)->Item(m, s, k);
}

int StorePanel::GetCategorySelection(int cat_id, int id) const {
    if (!InRange(all_store_data, cat_id) || !InRange(all_store_data[cat_id].categories, id))
        return 0;
    const auto& items = all_store_data[cat_id].categories[id].store_cat_items;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].is_selected) return static_cast<int>(k);
    return -1;
}

// Every index is bounded, the images' as much as the list's: an out-of-range look-up is
// the empty record.
ModelImage StorePanel::GetCategoryTexture(int cat_id, int id) const {
    const int k = GetCategorySelection(cat_id, id);
    if (k < 0 || !InRange(all_store_data, cat_id) || !InRange(store_images, cat_id)) return {};
    const auto& subs = store_images[cat_id].c_images;
    if (!InRange(subs, id) || !InRange(subs[id].sc_images, k)) return {};
    return subs[id].sc_images[k];
}

std::string StorePanel::GetImage(int c, int sc, int k) const {
    if (!InRange(store_images, c) || !InRange(store_images[c].c_images, sc)) return lock_image;
    const auto& images = store_images[c].c_images[sc].sc_images;
    if (!InRange(images, k) || !IsPlainName(images[k].store_image)) return lock_image;
    return STORE_SPRITE_FOLDER + images[k].store_image;
}

std::string StorePanel::GetSubCategoryImage(int c, int sc) const {
    if (!InRange(store_images, c) || !InRange(store_images[c].c_images, sc)) return lock_image;
    return store_images[c].c_images[sc].icon;
}

// The reward list is saved where a player can edit it: its picture names are never used.
// The shipped catalogue names the picture of every reward id.
std::string StorePanel::GetRewardImage(int id) const {
    auto file = catalogue.empty() ? nullptr : wm::Resources::Load<wm::TextAsset>(catalogue);
    if (!file) return lock_image;
    const wm::Json j = wm::Json::parse(file->text, nullptr, false);
    if (!j.is_object() || !j.contains("rewardList") || !j["rewardList"].is_array())
        return lock_image;
    const wm::Json& list = j["rewardList"];
    if (id < 0 || id >= static_cast<int>(list.size())) return lock_image;
    const std::string name = list[id].value("store_image", std::string());
    return IsPlainName(name) ? STORE_SPRITE_FOLDER + name : lock_image;
}

bool StorePanel::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

void StorePanel::UpdateStoreObject(int m, int s, int k, bool is_slected, bool is_lcked_selected,
                                   bool is_unlockedd) {
    StoreObject* item = Item(m, s, k);
    if (!item) return;
    item->is_selected = is_slected;
    item->is_locked_selected = is_lcked_selected;
    item->is_open = is_unlockedd;
}
