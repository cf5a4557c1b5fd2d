/*
 * Checks helper functions for layout, rich text, scene search, delays, transforms, scrolling and
 * cone casts against small scenes built in the tests. Rects come from a shared helper, and the
 * helpers that run over time are given a Runner component, because a coroutine needs an owner in
 * the scene. Tests then either compare the result at once or advance frames before looking.
 */
#include <gtest/gtest.h>

#include "core/Extension.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "support/UiFixture.h"

namespace {

using namespace VQ::Generic::Extensions;
using Ext = Extension;

class Extensions : public wm::test::UiFixture {
protected:
    static wm::RectTransform* Rect(const std::string& name, wm::GameObject* parent = nullptr) {
        return wm::GameObject::Create(name, parent ? parent->transform() : nullptr)->AddComponent<wm::RectTransform>();
    }
};

// Runs a sequence on a component of its own, as a caller would.
class Runner : public wm::MonoBehaviour {
    WM_COMPONENT(Runner, wm::MonoBehaviour)
};
WM_REGISTER_COMPONENT(Runner)

TEST_F(Extensions, AnchorPresetsSetTheOffsetThenTheirAnchors) {
    struct Case {
        AnchorPresets preset;
        glm::vec2 min, max;
    };
    // These values match no preset in the table, so a rect that still has them afterwards was left
    // alone. The last three rows rely on it: BottomStretch and the cast values 17 and -1 move the
    // rect by the offset but leave its anchors.
    const glm::vec2 before{0.2f, 0.3f}, beforeMax{0.7f, 0.8f};
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
        {AnchorPresets::BottomStretch, before, beforeMax},
        {static_cast<AnchorPresets>(17), before, beforeMax},
        {static_cast<AnchorPresets>(-1), before, beforeMax},
    };
    for (const Case& c : cases) {
        wm::RectTransform* r = Rect("r");
        r->SetAnchorMin(before);
        r->SetAnchorMax(beforeMax);
        Ext::SetAnchor(*r, c.preset, 12, -4);
        EXPECT_EQ(r->anchoredPosition(), glm::vec2(12, -4)) << static_cast<int>(c.preset);
        EXPECT_EQ(r->anchorMin(), c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(r->anchorMax(), c.max) << static_cast<int>(c.preset);
    }
    wm::RectTransform* r = Rect("p");
    Ext::SetPivot(*r, PivotPresets::BottomRight);
    EXPECT_EQ(r->pivot(), glm::vec2(1, 0));
    // An unknown pivot preset keeps the pivot set just before.
    Ext::SetPivot(*r, static_cast<PivotPresets>(9));
    EXPECT_EQ(r->pivot(), glm::vec2(1, 0));
}

TEST_F(Extensions, BulletMarkupIndentsEachBulletLine) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"\u2022Milk\n\u2022Eggs",
         "<margin-left=1em>\u2022<indent=1em>Milk</indent>\n\u2022<indent=1em>Eggs</indent></margin>"},
        {"plain\ntext", "<margin-left=1em>plain\ntext</margin>"},
        {"a\u2022", "<margin-left=1em>a\u2022<indent=1em></indent></margin>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Ext::TPM_MarkupBullets(c.in), c.out);
    // The third argument is the indent and the fourth the margin, both in em.
    EXPECT_EQ(Ext::TPM_MarkupBullets("-x", "-", 2.5f, 3), "<margin-left=3em>-<indent=2.5em>x</indent></margin>");
    EXPECT_EQ(Ext::TPM_Add_MarkupBullets("Milk", "*", 1, 2), "<margin-left=2em>* Milk</margin>");
}

TEST_F(Extensions, FindInChildrenSearchesDepthFirstFromItself) {
    auto* root = wm::GameObject::Create("target");
    auto* a = wm::GameObject::Create("a", root->transform());
    auto* deep = wm::GameObject::Create("x", a->transform());
    // This x is nearer to the root, but it comes after the whole branch of a; a breadth-first
    // search would return it instead of the deeper one.
    wm::GameObject::Create("x", root->transform());
    EXPECT_EQ(Ext::FindInChildren(root->transform(), "target"), root->transform());
    EXPECT_EQ(Ext::FindInChildren(root->transform(), "x"), deep->transform());
    EXPECT_EQ(Ext::FindInChildren(root->transform(), "X"), nullptr);
}

TEST_F(Extensions, TheFixedStepDelayCountsPhysicsSteps) {
    auto* runner = wm::GameObject::Create("runner")->AddComponent<Runner>();
    int ran = 0;
    Ext::StartAfterFixedFrames(*runner, 0, [&] { ++ran; });
    EXPECT_EQ(ran, 1);  // within the call
    const float step = wm::Time::fixedDeltaTime();
    Ext::StartAfterFixedFrames(*runner, 3, [&] { ++ran; });
    // Each frame lasts one fixed step, so frames and physics steps match one to one.
    Frames(2, step);
    EXPECT_EQ(ran, 1);
    Frames(1, step);
    EXPECT_EQ(ran, 2);
}

TEST_F(Extensions, TransformSettersTouchOnlyWhatTheySay) {
    auto* parent = wm::GameObject::Create("parent")->transform();
    // A moved and scaled parent keeps local and world values apart: local (1, 2, 3) is (7, 4, 6)
    // in the world. After the world reset, SetX to 7 needs a local x of (7 - 5) / 2 = 1, and
    // SetLocalZ must not disturb it.
    parent->SetPosition({5, 0, 0});
    parent->SetLocalScale(glm::vec3(2));
    auto* t = wm::GameObject::Create("t", parent)->transform();
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale(glm::vec3(3));
    Ext::ResetLocalTransformation(*t);
    EXPECT_EQ(t->position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(t->localScale(), glm::vec3(1));
    Ext::ResetTransformation(*t);
    EXPECT_EQ(t->position(), glm::vec3(0));
    Ext::SetX(*t, 7);
    EXPECT_NEAR(t->position().x, 7, 1e-5f);
    Ext::SetLocalZ(*t, 4);
    EXPECT_NEAR(t->localPosition().z, 4, 1e-5f);
    EXPECT_NEAR(t->position().x, 7, 1e-5f);
}

TEST_F(Extensions, ALerpOfNoTimeEndsAtOnceAndStillCompletes) {
    auto* canvas = wm::GameObject::Create("Canvas");
    canvas->AddComponent<wm::Canvas>();
    wm::RectTransform* viewRect = Rect("View", canvas);
    viewRect->SetSizeDelta({300, 100});
    auto* scroll = viewRect->gameObject()->AddComponent<wm::ScrollRect>();
    scroll->vertical = false;
    wm::RectTransform* content = Rect("Content", viewRect->gameObject());
    content->SetSizeDelta({900, 100});
    scroll->content = content;
    wm::RectTransform* item = Rect("Item", content->gameObject());
    item->SetSizeDelta({100, 100});
    // With a view 300 wide, an item at 200 gives a target x of -200 + 150 = -50.
    item->SetAnchoredPosition({200, 0});
    Frames(1);
    auto* runner = wm::GameObject::Create("runner")->AddComponent<Runner>();
    bool done = false;
    runner->StartCoroutine(Ext::PaddedLerpToContent(scroll, item, 0.0f, 0.0f, [&] { done = true; }));
    Frames(1);
    EXPECT_TRUE(done);
    // c - t on x, plus half the viewport width (the view does not scroll vertically).
    EXPECT_NEAR(content->anchoredPosition().x, -200 + Ext::GeRectTransformtWidth(*viewRect) * 0.5f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(Extensions, TheConeKeepsOnlyHitsInsideItsAngle) {
    struct Box {
        const char* name;
        glm::vec3 at;
    };
    // Seen from the origin along z, the centres lie at 0, about 11 and about 73 degrees, so a
    // limit of 45 drops the last one. The red material makes the later change to white visible.
    for (const Box& b : {Box{"ahead", {0, 0, 10}}, Box{"slightly off", {2, 0, 10}}, Box{"wide", {10, 0, 3}}}) {
        auto* object = wm::GameObject::Create(b.name);
        object->transform()->SetPosition(b.at);
        object->AddComponent<wm::BoxCollider>();
        auto* r = object->AddComponent<wm::MeshRenderer>();
        r->SetSharedMaterial(std::make_shared<wm::Material>("red"));
        r->material()->SetColor(wm::Color{1, 0, 0, 1});
    }
    std::vector<std::string> kept;
    for (const auto& hit : Ext::ConeCastAll({0, 0, 0}, 12, {0, 0, 1}, 20, 45))
        kept.push_back(hit.collider->gameObject()->name());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"ahead", "slightly off"}));
    // Every hit is whitened, kept or not.
    EXPECT_EQ(wm::GameObject::Find("wide")->GetComponent<wm::Renderer>()->material()->color(), wm::Color::White());
}

}  // namespace
