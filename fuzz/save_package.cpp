// Save-package record lists: the JSON text stored under a key, read back as typed lists.
// A list that reads must save and read again to the same values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStorage.h"
#include "engine/prefs/SavePackage.h"
#include "fuzz/FuzzWorld.h"

using wm::fuzz::FuzzWorld;

namespace {

// Records shaped like the store's lists: nested, every kind of field.
struct Item {
    int id = 0;
    std::string name;
    bool is_open = false;
    float price = 0;
    std::array<int, 3> stars{};
    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("name", name);
        v.field("is_open", is_open);
        v.field("price", price);
        v.field("stars", stars);
    }
    bool operator==(const Item&) const = default;
};

struct Category {
    int id = 0;
    std::vector<Item> items;
    std::vector<std::string> tags;
    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("items", items);
        v.field("tags", tags);
    }
    bool operator==(const Category&) const = default;
};

template <class List>
void ReadSaveRead(const std::string& text) {
    wm::PrefsStorage::PutRecord("fuzz", text);
    List first{};
    if (!wm::SavePackage::Load("fuzz", first)) return;
    wm::SavePackage::Save("fuzz", first);
    List second{};
    if (!wm::SavePackage::Load("fuzz", second) || !(first == second)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadSaveRead<std::vector<Category>>(text);
    ReadSaveRead<std::array<Item, 4>>(text);
    ReadSaveRead<std::vector<int>>(text);
    ReadSaveRead<std::vector<std::string>>(text);
    FuzzWorld::Clean();
    return 0;
}
