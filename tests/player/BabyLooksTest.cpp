// The baby's looks: the outfit chosen by "babyClothes", and the store's eye texture, hair and
// skin colours applied to each part's own material only.

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/BabyClothesController.h"
#include "player/BabyStoreAttributes.h"
#include "support/PrefsFixture.h"

namespace {

// Dresses a baby made of bare objects and checks which parts are shown and which material each one
// wears. One test runs BabyClothesController from a saved preference, the other calls the store's
// colour and texture changes on BabyStoreAttributes directly. Parts are deliberately given the
// same shared material, so a change that reached beyond its own part would show up on another one.
class BabyLooks : public wm::test::PrefsFixture {
protected:
    static wm::GameObject* Part(const char* name, const std::shared_ptr<wm::Material>& shared) {
        wm::GameObject* o = wm::GameObject::Create(name);
        o->AddComponent<wm::SkinnedMeshRenderer>()->SetSharedMaterial(shared);
        return o;
    }
};

TEST_F(BabyLooks, ThePreferencePicksTheOutfit) {
    struct Case {
        const char* what;
        int pref;  // -1: never written
        bool diaper, body, pyjamasShown;
        int shirt;  // 0: the pyjamas' materials are not touched
    };
    // The two shirts differ in the body as well: shirt 1 hides it and shirt 2 keeps it shown. A
    // number that matches no outfit, such as 7, falls back to the plain one.
    const Case cases[] = {
        {"no preference", -1, true, true, false, 0}, {"plain", 0, true, true, false, 0},
        {"first shirt", 1, false, false, true, 1},   {"second shirt", 2, false, true, true, 2},
        {"unknown outfit", 7, true, true, false, 0},
    };
    const auto skin = std::make_shared<wm::Material>("Skin");
    const auto cloth = std::make_shared<wm::Material>("Cloth");
    const auto shirt1 = std::make_shared<wm::Material>("Shirt1");
    const auto shirt2 = std::make_shared<wm::Material>("Shirt2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::Runtime::ResetAll();
        Reopen();
        // For -1 the key is left unwritten, which is a different case from a stored 0 even though
        // both give the plain outfit.
        if (c.pref >= 0) wm::PlayerPrefs::SetInt(BabyClothesController::kClothesKey, c.pref);
        wm::GameObject* model = wm::GameObject::Create("BabyModel");
        model->AddComponent<wm::SkinnedMeshRenderer>()->SetSharedMaterials({skin, cloth});
        auto* clothes = model->AddComponent<BabyClothesController>();
        clothes->babyDiaper = wm::GameObject::Create("Diaper");
        clothes->babyBody = wm::GameObject::Create("Body");
        // The pyjamas start with cloth as their single material, so finding exactly that list
        // afterwards shows that they were left alone.
        clothes->pyjamas = Part("Pyjamas", cloth);
        clothes->shirt1Mat = shirt1;
        clothes->shirt2Mat = shirt2;
        // The preference and all the parts must be in place before this frame, because the outfit
        // is chosen when the component starts.
        Frames(1);  // dressed when it starts

        EXPECT_EQ(clothes->babyDiaper->activeSelf(), c.diaper);
        EXPECT_EQ(clothes->babyBody->activeSelf(), c.body);
        EXPECT_EQ(clothes->pyjamas->activeSelf(), c.pyjamasShown);
        const auto& worn = clothes->pyjamas->GetComponent<wm::Renderer>()->sharedMaterials();
        if (c.shirt == 0) {
            EXPECT_EQ(worn, std::vector<std::shared_ptr<wm::Material>>{cloth});
        } else {
            // The pyjamas take the model's first material and put the shirt in the second slot:
            // preference 2 gives skin, then shirt2. Shared pointers compare by address, so an
            // equal copy would not pass.
            const auto expected =
                std::vector<std::shared_ptr<wm::Material>>{skin, c.shirt == 1 ? shirt1 : shirt2};
            EXPECT_EQ(worn, expected);
            EXPECT_EQ(clothes->Current_Mat, expected);
        }
    }
}

TEST_F(BabyLooks, StoreColoursReachTheirPartsAndLeaveSharedMaterialsAlone) {
    const auto shared = std::make_shared<wm::Material>("BabyShared");
    auto* looks = wm::GameObject::Create("Baby")->AddComponent<BabyStoreAttributes>();
    // All five parts and the crib below start from one material, which is the hardest case for
    // keeping the changes apart.
    looks->b_attribs = {Part("Skin", shared), Part("Hair", shared), Part("EyeL", shared),
                        Part("EyeR", shared), Part("Pajama", shared)};
    wm::GameObject* neighbour = Part("Crib", shared);
    auto colour = [](const wm::Ref<wm::GameObject>& o) {
        // Reads the part's own material and not the shared one, which is checked separately
        // further down.
        return o->GetComponent<wm::Renderer>()->material()->color();
    };

    const wm::Color tan{0.8f, 0.6f, 0.4f, 1}, brown{0.3f, 0.2f, 0.1f, 1};
    looks->ChangeBabySkinAttributes(tan);
    looks->ChangeBabyHairAttributes(brown);
    EXPECT_EQ(colour(looks->b_attribs.skin), tan);
    EXPECT_EQ(colour(looks->b_attribs.pajama), tan);
    EXPECT_EQ(colour(looks->b_attribs.eye_r), tan);
    // The skin colour reaches the right eye but not the left, which is still white here.
    EXPECT_EQ(colour(looks->b_attribs.eye_l), wm::Color::White());
    EXPECT_EQ(colour(looks->b_attribs.hair), brown);

    const auto blue = std::make_shared<wm::Texture>("eyes_blue", 64, 64);
    looks->ChangeBabyEyeAttributes(blue);
    EXPECT_EQ(looks->b_attribs.eye_l->GetComponent<wm::Renderer>()->material()->mainTexture(),
              blue);
    // The eye texture goes the other way round: the left eye gets it and the right eye stays
    // without one.
    EXPECT_EQ(looks->b_attribs.eye_r->GetComponent<wm::Renderer>()->material()->mainTexture(),
              nullptr);

    // Still white after three changes, so the parts were coloured through materials of their own.
    EXPECT_EQ(shared->color(), wm::Color::White());
    EXPECT_EQ(neighbour->GetComponent<wm::Renderer>()->sharedMaterial(), shared);

    // A part without a renderer, or none at all, is passed over.
    looks->b_attribs.skin = wm::GameObject::Create("Bare");
    looks->b_attribs.hair = nullptr;
    looks->ChangeBabySkinAttributes(brown);
    looks->ChangeBabyHairAttributes(tan);
    // The pajama was tan before, so brown shows that the skin part without a renderer did not keep
    // the call from reaching the parts after it.
    EXPECT_EQ(colour(looks->b_attribs.pajama), brown);
}

}  // namespace
