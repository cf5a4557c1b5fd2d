#pragma once
// The store's chosen looks on a chapter's scene models: the rooms' textures and the mother's
// pieces. Texture names come from saved records, so only a plain name of a shipped texture loads.

#include <memory>
#include <string>
#include <vector>

#include "chapters/common/CategoryOjbects.h"
#include "engine/core/Color.h"

namespace wm {
class GameObject;
class Texture;
}  // namespace wm
class StorePanel;
struct ModelImage;

class StoreLooks {
public:
    // The shipped store texture of that name, or none for a name that is not plain or not shipped.
    static std::shared_ptr<wm::Texture> ShippedTexture(const std::string& name);
    // Clean and dirty looks on a two-texture material, else the clean one as its main texture.
    static void DressTwoLooks(wm::GameObject& model, const ModelImage& look);
    // The clean look on every material but the first when there are several, else on the one.
    static void DressBody(wm::GameObject& model, const ModelImage& look);
    // Entries 0 and 1 take two looks, 2 and 3 the body look; later entries are left to the caller.
    static void DressRooms(const StorePanel& store, const std::vector<CategoryOjbects>& models);
    // Entries 4 to 6 dress the baby: eyes, skin and hair by the chosen item's index into the
    // chapter's tables; an index a table lacks (nothing chosen, a longer saved list) changes
    // nothing.
    static void DressBaby(const StorePanel& store, const std::vector<CategoryOjbects>& models,
                          const std::vector<std::string>& eyes, const std::vector<wm::Color>& skin,
                          const std::vector<wm::Color>& hair);
    // Entries 0 to 2 show the chosen child of each model, entry 3 takes two looks.
    static void DressMother(const StorePanel& store, const std::vector<CategoryOjbects>& models);
};
