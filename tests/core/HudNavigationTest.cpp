/*
 * Checks how a navigation manager hands out, takes back and reuses on-screen indicators. A call
 * with a target attaches a copy of a template to it and adds the copy to the list of its kind; a
 * call with false hides the copies, parents them to the manager and empties the list. The copies
 * themselves stay in a pool keyed by template name, where an inactive object counts as free, and
 * scene messages reach the same calls by object, number or path.
 */
#include <gtest/gtest.h>

#include "core/HUDNavigationManager.h"
#include "support/EngineFixture.h"

namespace {

// A manager with a general-item template and a checkpoint template, and two targets.
class HudNavigation : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = wm::GameObject::Create("HUD")->AddComponent<HUDNavigationManager>();
        manager->HNS_General_Item_Element = Template("ItemIndicator");
        manager->HNS_CheckPoint_Element = Template("CheckPointIndicator");
        a = wm::GameObject::Create("a")->transform();
        b = wm::GameObject::Create("b")->transform();
        // Away from the origin, so an indicator that wasn't moved onto b would be noticed.
        b->SetPosition({4, 0, 0});
    }
    static wm::HudIndicator* Template(const std::string& name) {
        auto* object = wm::GameObject::Create(name);
        // The template is hidden, so a copy has to be switched on when it is handed out.
        object->SetActive(false);
        return object->AddComponent<wm::HudIndicator>();
    }
    HUDNavigationManager* manager = nullptr;
    wm::Transform *a = nullptr, *b = nullptr;
};

TEST_F(HudNavigation, ReleasedIndicatorsAreReusedInOrderWithoutNewCopies) {
    manager->Set_NHS_General_Element_Indicator(a);
    manager->Set_NHS_General_Element_Indicator(b);
    ASSERT_EQ(manager->HNS_GeneralItemElementPool.size(), 2u);
    wm::HudIndicator* first = manager->HNS_GeneralItemElementPool[0];
    wm::HudIndicator* second = manager->HNS_GeneralItemElementPool[1];
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), a);
    EXPECT_EQ(second->transform()->position(), glm::vec3(4, 0, 0));  // reset onto its target
    EXPECT_EQ(first->gameObject()->name(), "ItemIndicator");
    EXPECT_TRUE(second->gameObject()->activeSelf());

    // True releases nothing; false is the call that gives the copies back.
    manager->Set_NHS_General_Element_Indicator(true);
    EXPECT_EQ(manager->HNS_GeneralItemElementPool.size(), 2u);
    manager->Set_NHS_General_Element_Indicator(false);
    for (wm::HudIndicator* h : {first, second}) {
        EXPECT_FALSE(h->gameObject()->activeSelf());
        EXPECT_EQ(h->transform()->parent(), manager->transform());
    }
    EXPECT_TRUE(manager->HNS_GeneralItemElementPool.empty());

    // The targets are swapped to show that reuse follows the order of the copies and not their
    // former parents: the first copy now goes to b.
    manager->Set_NHS_General_Element_Indicator(b);
    manager->Set_NHS_General_Element_Indicator(a);
    EXPECT_EQ(manager->HNS_GeneralItemElementPool[0].get(), first);
    EXPECT_EQ(manager->HNS_GeneralItemElementPool[1].get(), second);
    EXPECT_EQ(manager->pool.at("ItemIndicator").size(), 2u);
}

TEST_F(HudNavigation, ACopyHiddenByTheSceneIsFreeAndKindsKeepTheirOwnCopies) {
    manager->Set_NHS_CheckPoint_Element_Indicator(a);
    wm::HudIndicator* checkpoint = manager->HNS_CheckPointElementPool[0];
    checkpoint->gameObject()->SetActive(false);  // a scene script hid it
    manager->Set_NHS_CheckPoint_Element_Indicator(b);
    EXPECT_EQ(manager->HNS_CheckPointElementPool[1].get(), checkpoint);
    EXPECT_EQ(checkpoint->transform()->parent(), b);
    manager->Set_NHS_General_Element_Indicator(a);
    EXPECT_NE(manager->HNS_GeneralItemElementPool[0].get(), checkpoint);
    // Counts kinds, not copies: one entry for each template name.
    EXPECT_EQ(manager->pool.size(), 2u);
}

TEST_F(HudNavigation, SceneBindingsPassATargetOrAFlag) {
    // The binding passes a game object where the direct call takes a transform; the number 0
    // further down acts as false.
    manager->gameObject()->SendMessage("Set_NHS_General_Element_Indicator", wm::Arg(static_cast<wm::Object*>(a->gameObject())));
    ASSERT_EQ(manager->HNS_GeneralItemElementPool.size(), 1u);
    manager->gameObject()->SendMessage("Set_NHS_General_Element_Indicator", wm::Arg(0));
    EXPECT_TRUE(manager->HNS_GeneralItemElementPool.empty());
}

// A scene file's event list names the parent by its path; a path to nothing hands out nothing.
TEST_F(HudNavigation, SceneFileBindingsNameTheParentByItsPath) {
    b->SetParent(wm::GameObject::Create("Room")->transform());
    manager->gameObject()->SendMessage("Set_NHS_CheckPoint_Element_Indicator", wm::Arg(std::string("Room/b")));
    ASSERT_EQ(manager->HNS_CheckPointElementPool.size(), 1u);
    EXPECT_EQ(manager->HNS_CheckPointElementPool[0]->transform()->parent(), b);
    manager->gameObject()->SendMessage("Set_NHS_CheckPoint_Element_Indicator", wm::Arg(std::string("Room/none")));
    EXPECT_EQ(manager->HNS_CheckPointElementPool.size(), 1u);
}

}  // namespace
