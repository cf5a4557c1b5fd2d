/*
 * Computes where UI objects land on screen, going down from a canvas and deriving each node from
 * its parent's. Walk starts at each canvas that sorts on its own and visits its subtree; Describe
 * climbs from one object to its topmost canvas and lays out just that chain. Both step down
 * through ArrangeChildren and then Child, in that order, because a layout group may move the
 * children Child reads. Nodes are not kept between calls, but laying out writes to the scene, as
 * when overlay canvases' Transforms are placed.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace wm {

// The components of a UI object the layout reads, found in one pass over its components: the
// walks ask them of every node, and a lookup per part walked every component's type chain.
struct UiParts {
    // Null where the object has no such component. Disabled components are kept too, so users of
    // these pointers test enabled themselves.
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
};

namespace {

glm::vec2 Xy(const glm::vec3& v) { return {v.x, v.y}; }

template <class T>
void Keep(T*& slot, const TypeInfo* type, const TypeInfo* wanted, Component* c) {
    // A filled slot is never replaced, so the first match in component order wins. The cast relies
    // on the caller passing T's own type record as wanted.
    if (!slot && type == wanted) slot = static_cast<T*>(c);
}

// The first component of each part's type, as GetComponent would find it.
UiParts PartsOf(const GameObject* object) {
    static const TypeInfo* const canvas = &Canvas::StaticType();
    static const TypeInfo* const rect = &RectTransform::StaticType();
    static const TypeInfo* const group = &CanvasGroup::StaticType();
    static const TypeInfo* const mask = &RectMask::StaticType();
    static const TypeInfo* const layout = &LayoutGroup::StaticType();
    UiParts p;
    for (const auto& owned : object->components()) {
        Component* c = owned.get();
        // Climbing the base chain lets a derived component match, such as a subclass of
        // LayoutGroup.
        for (const TypeInfo* t = &c->GetType(); t; t = t->base) {
            Keep(p.canvas, t, canvas, c);
            Keep(p.rect, t, rect, c);
            Keep(p.group, t, group, c);
            Keep(p.mask, t, mask, c);
            Keep(p.layout, t, layout, c);
        }
    }
    return p;
}

void ApplyGroupAndMask(UiNode& n, const UiParts& parts) {
    if (auto* group = parts.group; group && group->enabled()) {
        const float alpha = std::clamp(group->alpha, 0.0f, 1.0f);
        // Without ignoreParentGroups, alphas multiply (0.5 under 0.8 gives 0.4) and a flag turned
        // off above cannot be turned on again below.
        if (group->ignoreParentGroups) {
            n.alpha = alpha;
            n.interactable = group->interactable;
            n.blocksRaycasts = group->blocksRaycasts;
        } else {
            n.alpha *= alpha;
            n.interactable = n.interactable && group->interactable;
            n.blocksRaycasts = n.blocksRaycasts && group->blocksRaycasts;
        }
    }
    // A mask narrows only what the children receive; the object's own clip stays as it was. The
    // intersection needs screenRect, so callers fill that in first.
    n.clipForChildren = n.clip;
    if (auto* mask = parts.mask; mask && mask->enabled()) n.clipForChildren = Rect::Intersect(n.clip, n.screenRect);
}

// A screen-overlay canvas stands where its pixels are, so world positions are screen points.
void PlaceOverlayCanvas(Transform* t, glm::vec2 screen, float factor) {
    const glm::vec3 position(screen / 2.0f, 0);
    if (t->position() != position) t->SetPosition(position);
    if (t->rotation() != glm::quat(1, 0, 0, 0)) t->SetRotation(glm::quat(1, 0, 0, 0));
    const glm::vec3 parentScale = t->parent() ? t->parent()->lossyScale() : glm::vec3(1);
    // A zero parent scale cannot be divided out, so the local scale is left alone; position and
    // rotation are already set by now.
    if (parentScale.x == 0 || parentScale.y == 0 || parentScale.z == 0) return;
    // Cancels the parent's scale so that the world scale equals the factor: factor 2 under a
    // parent scale of 4 gives 0.5.
    const glm::vec3 scale = glm::vec3(factor) / parentScale;
    if (t->localScale() != scale) t->SetLocalScale(scale);
}

UiNode RootNode(GameObject* object, const UiParts& parts) {
    // Must not be null: Describe cuts its chain so that the first object has a canvas.
    Canvas* canvas = parts.canvas;
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float f = canvas->scaleFactor();
    UiNode n;
    n.object = object;
    n.canvasEnabled = canvas->enabled();
    n.origin = screen / 2.0f;
    n.scale = glm::vec2(f);
    // In canvas units, so the scale factor must not be 0. A 1920 x 1080 screen at factor 2 gives x
    // from -480 to 480 and y from -270 to 270.
    n.rect = Rect::MinMax(-screen / (2 * f), screen / (2 * f));
    n.screenRect = Rect::MinMax(glm::vec2(0), screen);
    n.clip = n.screenRect;
    if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) PlaceOverlayCanvas(object->transform(), screen, f);
    ApplyGroupAndMask(n, parts);
    return n;
}

// A layout group places its children before any of them is laid out.
void ArrangeChildren(const UiNode& parent, LayoutGroup* group) {
    if (!group || !group->isActiveAndEnabled()) return;
    // Inactive children and those without a RectTransform are not passed to Arrange.
    std::vector<RectTransform*> children;
    for (Transform* child : parent.object->transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* rt = UiTree::ComponentOf<RectTransform>(child->gameObject())) children.push_back(rt);
    group->Arrange(parent.rect, children);
}

// Where the object comes in the hierarchy: its scene's place among the loaded scenes
// (objects kept across loads last), then its sibling index at each level.
std::vector<int> HierarchyOrder(GameObject* object) {
    // Built from the object upwards and then reversed, so it reads scene, root index, down to the
    // object's own index. Compared element by element, a parent comes before its descendants: {0,
    // 2} sorts before {0, 2, 1}.
    std::vector<int> order;
    for (Transform* t = object->transform(); t; t = t->parent()) order.push_back(t->GetSiblingIndex());
    const auto scenes = World::LoadedScenes();
    int scene = static_cast<int>(scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i]->handle == object->sceneHandle()) scene = static_cast<int>(i);
    order.push_back(scene);
    std::reverse(order.begin(), order.end());
    return order;
}

// Canvases that sort on their own, in the order they draw.
std::vector<Canvas*> SortedCanvases() {
    struct Entry {
        Canvas* canvas;
        int group, order;
        std::vector<int> hierarchy;
    };
    std::vector<Entry> entries;
    for (Canvas* c : World::FindObjectsOfType<Canvas>())
        if (c->sortsOnItsOwn()) {
            // The root canvas's mode decides, for nested canvases too. Group is compared before
            // sortingOrder, so a canvas of order 10 in group 0 still draws beneath an overlay of
            // order -5.
            const bool overlay = c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
            entries.push_back({c, overlay ? 1 : 0, c->sortingOrder, HierarchyOrder(c->gameObject())});
        }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.group, a.order, a.hierarchy) < std::tie(b.group, b.order, b.hierarchy);
    });
    std::vector<Canvas*> sorted;
    for (const auto& e : entries) sorted.push_back(e.canvas);
    return sorted;
}

}  // namespace

UiNode UiTree::Child(const UiNode& parent, GameObject* object, const UiParts& parts) {
    // Copying the parent hands down alpha, the flags and canvasEnabled; the lines below replace
    // what is the child's own.
    UiNode n = parent;
    n.object = object;
    n.clip = parent.clipForChildren;
    if (auto* canvas = parts.canvas) n.canvasEnabled = parent.canvasEnabled && canvas->enabled();
    Transform* t = object->transform();
    if (auto* rt = parts.rect) {
        const glm::vec2 p0 = parent.rect.min(), psize = parent.rect.size();
        // With a parent from x = -400 to 400, anchors 0 and 1, sizeDelta -40 and pivot 0.5, the
        // size is 800 - 40 = 760 and the rectangle runs from -380 to 380.
        const glm::vec2 a0 = p0 + rt->anchorMin() * psize, a1 = p0 + rt->anchorMax() * psize;
        const glm::vec2 size = (a1 - a0) + rt->sizeDelta();
        const glm::vec2 local = rt->FollowAnchors(a0 + (a1 - a0) * rt->pivot());
        n.rect = Rect::MinMax(-size * rt->pivot(), size * (glm::vec2(1) - rt->pivot()));
        n.origin = parent.ToScreen(local);
    } else {
        n.rect = parent.rect;
        n.origin = parent.ToScreen(Xy(t->localPosition()));
    }
    // Until here n holds the parent's scale, so this has to come before the corners are converted
    // with n.ToScreen.
    n.scale = parent.scale * Xy(t->localScale());
    n.screenRect = Rect::FromCorners(n.ToScreen(n.rect.min()), n.ToScreen(n.rect.max()));
    ApplyGroupAndMask(n, parts);
    return n;
}

void UiTree::VisitSubtree(const UiNode& node, const UiParts& parts, const std::function<void(const UiNode&)>& visit) {
    visit(node);
    ArrangeChildren(node, parts.layout);
    for (Transform* child : node.object->transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        const UiParts childParts = PartsOf(object);
        // Skipped with all below it, since it draws at its own place in the sorted canvases and
        // not at its place among these siblings.
        if (childParts.canvas && childParts.canvas->overrideSorting) continue;
        VisitSubtree(Child(node, object, childParts), childParts, visit);
    }
}

std::optional<UiNode> UiTree::Describe(GameObject* object, UiParts& parts) {
    if (!object) return std::nullopt;
    std::vector<std::pair<GameObject*, UiParts>> chain;
    // Length of the chain up to the highest canvas met so far. For a button, a panel, a canvas and
    // a plain root object it ends at 3, and the resize drops the plain root.
    size_t top = 0;
    for (Transform* t = object->transform(); t; t = t->parent()) {
        chain.emplace_back(t->gameObject(), PartsOf(t->gameObject()));
        if (chain.back().second.canvas) top = chain.size();
    }
    if (top == 0) return std::nullopt;
    chain.resize(top);
    std::reverse(chain.begin(), chain.end());
    UiNode node = RootNode(chain[0].first, chain[0].second);
    for (size_t i = 1; i < chain.size(); ++i) {
        // Arranging needs the parent's finished rectangle, so each level is arranged just before
        // the step down into it.
        ArrangeChildren(node, chain[i - 1].second.layout);
        node = Child(node, chain[i].first, chain[i].second);
    }
    // Written only on success; after an early return the caller's parts are unchanged.
    parts = chain.back().second;
    return node;
}

UiNode UiTree::Child(const UiNode& parent, GameObject* child) { return Child(parent, child, PartsOf(child)); }

std::optional<UiNode> UiTree::Describe(GameObject* object) {
    UiParts parts;
    return Describe(object, parts);
}

void UiTree::Walk(const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : SortedCanvases()) {
        UiParts parts;
        // A nested canvas is described from its topmost canvas down, so it keeps the groups and
        // masks above it although it is walked separately.
        if (auto node = Describe(canvas->gameObject(), parts)) VisitSubtree(*node, parts, visit);
    }
}

void UiTree::RefreshAll() {
    // The visitor can be empty because the walk itself places the overlay canvases and runs the
    // layout groups.
    Walk([](const UiNode&) {});
}

}  // namespace wm
