// The store's looks on the supermarket's models: a texture name from the saved records dresses a
// wall only as a plain name of a shipped texture, and the mother shows the piece chosen for her.

#include <gtest/gtest.h>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "frontend/StorePanel.h"
#include "support/EngineFixture.h"

namespace {

using wm::GameObject;

// Sets up a store with one category, one subcategory and three items, the third of them selected,
// and hands the controller models that point at it. SetStoreTextures then has to carry the
// selection over to the scene: a wall gets the selected item's texture, and a model on the mother
// shows the matching child. The store must be filled before SetStoreTextures is called, since the
// selection and the texture names are read from it.
class ShoppingStoreLooks : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        store = GameObject::Create("store")->AddComponent<StorePanel>();
        StoreData data;
        StorSubCategory sub;
        for (int i = 0; i < 3; ++i) sub.store_cat_items.push_back({});
        sub.store_cat_items[2].is_selected = true;
        data.categories.push_back(sub);
        store->all_store_data = {data};
        Store_Sub_Cat_Images images;
        images.sc_images.resize(3);
        Store_Cat_Images category;
        category.c_images.push_back(images);
        store->store_images = {category};
        shop = GameObject::Create("Shop")->AddComponent<ReferenceManager_Shoping>();
        wall = GameObject::Create("wall")->AddComponent<wm::MeshRenderer>();
        wall->SetMaterial(std::make_shared<wm::Material>());
        // The two zeros are the category and the subcategory, the only ones the store has here.
        shop->store_models.push_back({0, 0, {wall->gameObject()}});
        Frames(1);
    }
    // Index 2 is the selected item, so a name written here is the one the wall is to be dressed
    // with.
    ModelImage& Look() { return store->store_images[0].c_images[0].sc_images[2]; }

    StorePanel* store = nullptr;
    ReferenceManager_Shoping* shop = nullptr;
    wm::MeshRenderer* wall = nullptr;
};

TEST_F(ShoppingStoreLooks, OnlyAPlainShippedNameDressesTheWall) {
    struct Case {
        const char* name;
        bool dressed;
    };
    // Only the bare name of a shipped texture may pass. The same name behind a folder or a parent
    // step is refused, with either kind of slash.
    const Case cases[] = {
        {"baby_dresses_onesie_clean", true}, {"", false}, {"../../scenes/shopping", false},
        {"sub/baby_dresses_onesie_clean", false}, {"/etc/passwd", false}, {"no_such_texture", false},
        {"..", false}, {"..\\baby_dresses_onesie_clean", false},
    };
    for (const Case& c : cases) {
        // Cleared for each row, or the texture from the first row would still be there when a
        // refused name is checked.
        wall->material()->SetMainTexture(nullptr);
        Look().model_image_clean = c.name;
        shop->SetStoreTextures();
        EXPECT_EQ(wall->material()->mainTexture() != nullptr, c.dressed) << c.name;
    }
}

TEST_F(ShoppingStoreLooks, TheMotherShowsOnlyTheChosenPieceOfEachModel) {
    GameObject* necklace = GameObject::Create("necklaces");
    // Three pieces stand for the three store items and all start active, so pieces 0 and 1 have to
    // be hidden by the call.
    for (int i = 0; i < 3; ++i) GameObject::Create("piece")->transform()->SetParent(necklace->transform(), false);
    shop->mother_store_models.push_back({0, 0, {necklace}});
    shop->SetStoreTextures();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(necklace->transform()->GetChild(i)->gameObject()->activeSelf(), i == 2) << i;
}

}  // namespace
