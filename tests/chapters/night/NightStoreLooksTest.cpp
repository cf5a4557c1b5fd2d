// The store's looks on the night's models: a name from the saved records is used only when it
// is a plain name of a shipped texture; anything else leaves the model as it was.

#include "chapters/night/NightFixture.h"
#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "frontend/StorePanel.h"

namespace wm::test {
namespace {

class NightStoreLooks : public NightFixture {
protected:
    // Builds the smallest store that can dress a model: one category with one subcategory and one
    // selected item. The images are nested in step with it, so that index 0 at each level leads
    // from the item to its look.
    void SetUp() override {
        NightFixture::SetUp();
        // Shipped textures are looked up under the source directory, so the paths have to be set
        // before a name can be found.
        Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        Build(1, 1);
        store = GameObject::Create("store")->AddComponent<StorePanel>();
        StoreData data;
        StorSubCategory sub;
        StoreObject chosen;
        chosen.is_selected = true;
        sub.store_cat_items.push_back(chosen);
        data.categories.push_back(sub);
        store->all_store_data = {data};
        Store_Sub_Cat_Images images;
        images.sc_images.push_back({});
        Store_Cat_Images category;
        category.c_images.push_back(images);
        store->store_images = {category};
        model = GameObject::Create("wall")->AddComponent<MeshRenderer>();
        model->SetMaterial(std::make_shared<Material>());
        refs->store_models.push_back({0, 0, {model->gameObject()}});
    }
    // Returns a reference into the store itself, so a case changes the saved name simply by
    // assigning to it.
    ModelImage& Look() { return store->store_images[0].c_images[0].sc_images[0]; }
    StorePanel* store = nullptr;
    MeshRenderer* model = nullptr;
};

TEST_F(NightStoreLooks, OnlyAPlainShippedNameDressesTheModel) {
    struct Case {
        const char* name;
        bool dressed;
    };
    // A path is refused even when it ends in a shipped name, as the "sub/" case shows; only the
    // bare name is accepted.
    const Case cases[] = {
        {"baby_dresses_onesie_clean", true}, {"", false}, {"../../scenes/night", false},
        {"sub/baby_dresses_onesie_clean", false}, {"/etc/passwd", false}, {"no_such_texture", false},
        {"..", false}, {"..\\baby_dresses_onesie_clean", false},
    };
    for (const Case& c : cases) {
        // One model serves all the cases, so its texture is cleared each time; otherwise the look
        // from the first case would make the refused names seem accepted.
        model->material()->SetMainTexture(nullptr);
        Look().model_image_clean = c.name;
        manager->SetStoreTextures();
        EXPECT_EQ(model->material()->mainTexture() != nullptr, c.dressed) << c.name;
    }
}

}  // namespace
}  // namespace wm::test
