// The store's choices on the puppy scene's models: names from saved records load only as plain
// names of shipped textures, and each entry of the models' list wears its kind of look.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"
#include "player/BabyStoreAttributes.h"
#include "support/PrefsFixture.h"

namespace {

using wm::GameObject;

// Bare names, without the folder. The expectations put STORE_TEXTURE_FOLDER in front, because a
// texture loaded for the store reports that full path as its name.
constexpr const char* kShipped = "rooms_kitchen_whitetiles_clean";
constexpr const char* kShippedDirty = "rooms_kitchen_whitetiles_dirty";

// Builds the objects by hand instead of loading the puppy scene: a test fills the lists on refs
// and store, calls the controller, then reads the renderers or the children's active state.
class PuppyStoreLooks : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);  // the shipped textures
        refs = GameObject::Create("References")->AddComponent<References>();
        store = GameObject::Create("Store")->AddComponent<StorePanel>();
        dog = GameObject::Create("DogLevelManager")->AddComponent<DogLevelManager>();
    }

    // Store category `cat` with one sub-category whose item `selected` of `looks` is chosen.
    void Offer(int cat, const std::vector<ModelImage>& looks, int selected = 0) {
        // Both lists grow together so that index cat is valid in each: on an empty store, Offer(4)
        // adds entries 0 to 4 and leaves 0 to 3 without sub-categories. Categories offered earlier
        // in the same test are kept.
        while (static_cast<int>(store->all_store_data.size()) <= cat) {
            store->all_store_data.emplace_back();
            store->store_images.emplace_back();
        }
        StorSubCategory sub;
        Store_Sub_Cat_Images images;
        for (size_t k = 0; k < looks.size(); ++k) {
            StoreObject item;
            item.id = static_cast<int>(k);
            // At most one item matches; a selected of -1 equals no index, so the category then has
            // nothing chosen.
            item.is_selected = static_cast<int>(k) == selected;
            sub.store_cat_items.push_back(item);
            // Item k and image k must share an index, since the two lists are tied by position
            // alone.
            images.sc_images.push_back(looks[k]);
        }
        // Assigned, not appended, so a second Offer for the same category replaces the first; the
        // loops in the tests rely on this.
        store->all_store_data[cat].categories = {sub};
        store->store_images[cat].c_images = {images};
    }

    // A box whose materials start plain ("before" as every texture).
    static GameObject* Box(int materials, bool twoTextures = false) {
        GameObject* o = GameObject::Create("Box");
        auto* renderer = o->AddComponent<wm::MeshRenderer>();
        std::vector<std::shared_ptr<wm::Material>> list;
        for (int m = 0; m < materials; ++m) {
            auto material = std::make_shared<wm::Material>("m" + std::to_string(m));
            // A known name to start from lets a test tell an untouched slot, still "before", from
            // one that was given a texture.
            material->SetMainTexture(wm::Texture::Named("before"));
            if (twoTextures) {
                material->SetTexture("_TexMat1", wm::Texture::Named("before"));
                material->SetTexture("_TexMat2", wm::Texture::Named("before"));
            }
            list.push_back(material);
        }
        renderer->SetSharedMaterials(list);
        return o;
    }

    // An unset texture reads as an empty name rather than crashing, but m is not checked and must
    // be below the number of materials.
    static std::string Tex(GameObject* o, const char* property = "_MainTex", size_t m = 0) {
        auto texture = o->GetComponent<wm::MeshRenderer>()->sharedMaterials()[m]->GetTexture(property);
        return texture ? texture->name() : "";
    }

    // The cat_id ties the models to the store category whose chosen item they are to wear, so it
    // has to match the cat given to Offer.
    static CategoryOjbects Entry(int cat, std::vector<GameObject*> objects) {
        CategoryOjbects entry;
        entry.cat_id = cat;
        for (auto* o : objects) entry.objects.emplace_back(o);
        return entry;
    }

    References* refs = nullptr;
    StorePanel* store = nullptr;
    DogLevelManager* dog = nullptr;
};

TEST_F(PuppyStoreLooks, OnlyAPlainShippedNameChangesTheModel) {
    const std::string shipped = std::string(StorePanel::STORE_TEXTURE_FOLDER) + kShipped;
    struct Case {
        std::string name;
        std::string expected;  // the model's main texture afterwards
    };
    // One shipped name loads. The others, whether empty, absent or carrying separators, a drive
    // colon or leading dots, must leave the box at "before"; several contain the real shipped
    // name, so a stray prefix is enough to be refused.
    const Case cases[] = {
        {kShipped, shipped},
        {"", "before"},
        {"no_such_texture", "before"},
        {"..", "before"},
        {"../Sprites/cell_locked", "before"},
        {"Textures/rooms_kitchen_whitetiles_clean", "before"},
        {"rooms\\kitchen", "before"},
        {"/etc/passwd", "before"},
        {"C:rooms_kitchen_whitetiles_clean", "before"},
        {"..rooms_kitchen_whitetiles_clean", "before"},
    };
    for (const Case& c : cases) {
        // A new box per case, with the models' list replaced below, keeps a texture loaded in one
        // case from showing up in the next.
        GameObject* box = Box(1);
        refs->store_models = {Entry(0, {box})};
        // The same name fills both texture fields, so the result does not depend on which of the
        // two is read.
        Offer(0, {{"", c.name, c.name}});
        dog->SetStoreTextures();
        EXPECT_EQ(Tex(box), c.expected) << "name '" << c.name << "'";
    }
}

TEST_F(PuppyStoreLooks, EachEntryWearsItsKindOfLook) {
    const std::string clean = std::string(StorePanel::STORE_TEXTURE_FOLDER) + kShipped;
    const std::string dirty = std::string(StorePanel::STORE_TEXTURE_FOLDER) + kShippedDirty;
    GameObject* twoTextures = Box(1, true);
    GameObject* plain = Box(1);
    GameObject* layered = Box(3);
    GameObject* single = Box(1);
    GameObject* baby = GameObject::Create("Baby");
    auto* looks = baby->AddComponent<BabyStoreAttributes>();
    looks->b_attribs.eye_l = Box(1);
    looks->b_attribs.skin = Box(1);
    looks->b_attribs.hair = Box(1);
    // The chosen index is 1, so slot 0 holds null here and different colours in the next two
    // lists: reading the wrong index or the wrong list fails the checks.
    refs->baby_eyes = {nullptr, wm::Resources::Load<wm::Texture2D>(clean)};
    refs->baby_skin_color = {wm::Color{1, 0, 0, 1}, wm::Color{0, 1, 0, 1}};
    refs->baby_hair_color = {wm::Color{0, 0, 1, 1}, wm::Color{1, 1, 0, 1}};
    Offer(0, {{"", kShipped, kShippedDirty}});
    // The images are left blank because the baby's eyes, skin and hair come from the lists on
    // refs, picked by the chosen item's index.
    Offer(1, {{}, {}}, 1);  // the baby's choices: the second of each list
    // The order matters to the test's meaning: the baby stands at 4, 5 and 6 under category 1, and
    // the empty entry at 1 must be passed over without harm.
    refs->store_models = {Entry(0, {twoTextures, plain}), Entry(0, {}), Entry(0, {layered}), Entry(0, {single}),
                          Entry(1, {baby}), Entry(1, {baby}), Entry(1, {baby}), Entry(0, {Box(1)})};
    dog->SetStoreTextures();

    // A material with the paired slots takes the second name in _TexMat2 and the third in
    // _TexMat1, and its main texture stays as it was.
    EXPECT_EQ(Tex(twoTextures, "_TexMat2"), clean);
    EXPECT_EQ(Tex(twoTextures, "_TexMat1"), dirty);
    EXPECT_EQ(Tex(twoTextures), "before");
    EXPECT_EQ(Tex(plain), clean);
    // With three materials the first is left alone and the other two take the clean texture.
    EXPECT_EQ(Tex(layered, "_MainTex", 0), "before");
    EXPECT_EQ(Tex(layered, "_MainTex", 1), clean);
    EXPECT_EQ(Tex(layered, "_MainTex", 2), clean);
    EXPECT_EQ(Tex(single), clean);
    auto material = [](const wm::Ref<GameObject>& part) { return part->GetComponent<wm::MeshRenderer>()->material(); };
    // Stops the test before the next line would dereference a missing texture.
    ASSERT_NE(material(looks->b_attribs.eye_l)->mainTexture(), nullptr);
    EXPECT_EQ(material(looks->b_attribs.eye_l)->mainTexture()->name(), clean);
    EXPECT_EQ(material(looks->b_attribs.skin)->color(), (wm::Color{0, 1, 0, 1}));
    EXPECT_EQ(material(looks->b_attribs.hair)->color(), (wm::Color{1, 1, 0, 1}));
}

TEST_F(PuppyStoreLooks, TheMotherShowsTheChosenChildAndAChoiceSheLacksChangesNothing) {
    struct Case {
        int selected;  // -1: the store has nothing chosen
        std::vector<bool> shown;
    };
    // Choice 1 leaves just the middle child active and choice 2 just the last. With -1 nothing is
    // chosen, so the three children stay active as they were created.
    const Case cases[] = {{1, {false, true, false}}, {2, {false, false, true}}, {-1, {true, true, true}}};
    for (const Case& c : cases) {
        GameObject* outfits = GameObject::Create("Outfits");
        // Children are made in index order, so child k answers to store item k.
        for (int k = 0; k < 3; ++k) GameObject::Create("Outfit" + std::to_string(k), outfits->transform());
        refs->mother_store_models = {Entry(4, {outfits})};
        Offer(4, {{}, {}, {}}, c.selected);
        dog->SetMotherStoreTextures();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(outfits->transform()->GetChild(k)->gameObject()->activeSelf(), c.shown[static_cast<size_t>(k)])
                << "choice " << c.selected << ", child " << k;
    }
}

}  // namespace
