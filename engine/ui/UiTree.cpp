#include "engine/ui/UiTree.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/ComponentLists.h"
#include "engine/core/World.h"
#include "engine/ui/CachedFind.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace wm {

// The components of a UI object the layout reads, found in one pass over its components: the
// walks ask them of every node, and a lookup per part walked every component's type chain.
struct UiParts {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    CanvasScaler* scaler = nullptr;
    Graphic* graphic = nullptr;
};

namespace {

glm::vec2 Xy(const glm::vec3& v) { return {v.x, v.y}; }

// Asked every frame; each keeps itself in step with the component lists, so none needs a reset.
CachedFind<Canvas>& Canvases() {
    static CachedFind<Canvas> find;
    return find;
}

CachedFind<LayoutGroup>& LayoutGroups() {
    static CachedFind<LayoutGroup> find;
    return find;
}

// Which parts a component type is, as bits: a type and its bases never change, so each is
// worked out once and kept in a small table by the type's address.
enum PartBit : uint8_t {
    kCanvas = 1,
    kRect = 2,
    kGroup = 4,
    kMask = 8,
    kLayout = 16,
    kScaler = 32,
    kGraphic = 64
};

uint8_t PartBitsFrom(const TypeInfo& type) {
    uint8_t bits = 0;
    if (type.IsA(Canvas::StaticType())) bits |= kCanvas;
    if (type.IsA(RectTransform::StaticType())) bits |= kRect;
    if (type.IsA(CanvasGroup::StaticType())) bits |= kGroup;
    if (type.IsA(RectMask::StaticType())) bits |= kMask;
    if (type.IsA(LayoutGroup::StaticType())) bits |= kLayout;
    if (type.IsA(CanvasScaler::StaticType())) bits |= kScaler;
    if (type.IsA(Graphic::StaticType())) bits |= kGraphic;
    return bits;
}

uint8_t PartBitsOf(const TypeInfo& type) {
    struct Slot {
        const TypeInfo* type = nullptr;
        uint8_t bits = 0;
    };
    static std::array<Slot, 256> slots;
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(&type) >> 4) % slots.size()];
    if (slot.type != &type) slot = {&type, PartBitsFrom(type)};
    return slot.bits;
}

template <class T>
void Keep(T*& slot, uint8_t bits, PartBit wanted, Component* c) {
    if (!slot && (bits & wanted)) slot = static_cast<T*>(c);
}

// The first component of each part's type, as GetComponent would find it. Out of line: PartsOf
// finds its answer kept far more often than it looks, and stays a few instructions.
[[gnu::noinline]] UiParts FindParts(const GameObject* object) {
    UiParts p;
    for (const auto& owned : object->components()) {
        Component* c = owned.get();
        const uint8_t bits = PartBitsOf(c->GetType());
        if (!bits) continue;
        Keep(p.canvas, bits, kCanvas, c);
        Keep(p.rect, bits, kRect, c);
        Keep(p.group, bits, kGroup, c);
        Keep(p.mask, bits, kMask, c);
        Keep(p.layout, bits, kLayout, c);
        Keep(p.scaler, bits, kScaler, c);
        Keep(p.graphic, bits, kGraphic, c);
    }
    return p;
}

// Every walk asks every node its parts, and they change only with an object's components: what
// was found stands until any object's components change. One slot per object's address, so a
// lookup is one read; two objects sharing a slot take turns. The answer is the slot itself: a
// caller that looks up another object while it reads one keeps a copy. `lists` is
// ComponentLists::changes() as the caller read it: once for a pass that runs no game code, in
// which no component can come or go.
const UiParts& PartsOf(const GameObject* object, uint64_t lists) {
    struct Slot {
        const GameObject* object = nullptr;
        uint64_t at = 0;
        UiParts parts;
    };
    static std::array<Slot, 4096> slots;
    const uint64_t now = lists + 1;  // past an empty slot's 0
    const uint64_t hash = reinterpret_cast<uintptr_t>(object) * 0x9E3779B97F4A7C15ull;
    Slot& slot = slots[hash >> 52];
    if (slot.object != object || slot.at != now) slot = {object, now, FindParts(object)};
    return slot.parts;
}

const UiParts& PartsOf(const GameObject* object) {
    return PartsOf(object, ComponentLists::changes());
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

// Where a screen-overlay root canvas was last put, and from what: while its chain stamp (its own
// pose and its parents'), the screen and the scale factor stand, it is still in place. One slot
// per canvas by its key, which no other object ever has; two canvases sharing a slot take turns.
struct Placed {
    uint64_t canvas = 0, chain = 0;
    glm::vec2 screen{0};
    float factor = 0;
    bool operator==(const Placed&) const = default;
};

Placed& PlacedSlot(uint64_t canvas) {
    static std::array<Placed, 64> slots;
    return slots[(canvas * 0x9E3779B97F4A7C15ull) >> 58];
}

// PlaceOverlayCanvas, passed over while nothing it reads has changed since it last ran.
void KeepOverlayCanvasPlaced(const Canvas* canvas, glm::vec2 screen, float factor) {
    Transform* t = canvas->transform();
    Placed& slot = PlacedSlot(canvas->key());
    if (slot == Placed{canvas->key(), t->chainStamp(), screen, factor}) return;
    PlaceOverlayCanvas(t, screen, factor);
    slot = {canvas->key(), t->chainStamp(), screen, factor};
}

// What a root canvas's layout starts from; all the frame's pass needs to see whether it has
// anything to do.
struct RootFrame {
    glm::vec2 screen;
    Rect rect;
    glm::vec2 scale;
};

// `parts` are a root canvas's: its own scaler sets the scale. A screen-overlay one is put in place.
RootFrame PlaceRoot(const UiParts& parts) {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const float f = CanvasScaler::FactorOf(parts.scaler);
    if (parts.canvas->renderMode == RenderMode::ScreenSpaceOverlay)
        KeepOverlayCanvasPlaced(parts.canvas, screen, f);
    return {screen, Rect::MinMax(-screen / (2 * f), screen / (2 * f)), glm::vec2(f)};
}

// The root canvas's node, from its frame as just placed.
UiNode RootNode(GameObject* object, const UiParts& parts, const RootFrame& frame) {
    UiNode n;
    n.object = object;
    n.canvasEnabled = parts.canvas->enabled();
    n.origin = frame.screen / 2.0f;
    n.scale = frame.scale;
    n.rect = frame.rect;
    n.screenRect = Rect::MinMax(glm::vec2(0), frame.screen);
    n.clip = n.screenRect;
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
// (objects kept across loads last), then its sibling index at each level, appended to `out`.
void AppendHierarchyOrder(GameObject* object, const std::vector<SceneRecord*>& scenes, std::vector<int>& out) {
    const size_t start = out.size();
    for (Transform* t = object->transform(); t; t = t->parent()) out.push_back(t->GetSiblingIndex());
    int scene = static_cast<int>(scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i]->handle == object->sceneHandle()) scene = static_cast<int>(i);
    out.push_back(scene);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

// Canvases that sort on their own, in the order they draw.
std::vector<Canvas*> SortedCanvases() {
    struct Entry {
        Canvas* canvas;
        int group, order;
        size_t begin, end;  // its hierarchy order in `orders`
    };
    std::vector<Entry> entries;
    std::vector<int> orders;  // every entry's hierarchy order, one after another
    const auto scenes = World::LoadedScenes();
    const auto canvases = Canvases().Get();
    for (Canvas* c : *canvases) {
        if (!c->sortsOnItsOwn()) continue;
        const bool overlay = c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
        const size_t begin = orders.size();
        AppendHierarchyOrder(c->gameObject(), scenes, orders);
        entries.push_back({c, overlay ? 1 : 0, c->sortingOrder, begin, orders.size()});
    }
    const auto hierarchyBefore = [&](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(orders.begin() + static_cast<std::ptrdiff_t>(a.begin),
                                            orders.begin() + static_cast<std::ptrdiff_t>(a.end),
                                            orders.begin() + static_cast<std::ptrdiff_t>(b.begin),
                                            orders.begin() + static_cast<std::ptrdiff_t>(b.end));
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.order != b.order) return a.order < b.order;
        return hierarchyBefore(a, b);
    });
    std::vector<Canvas*> sorted;
    sorted.reserve(entries.size());
    for (const auto& e : entries) sorted.push_back(e.canvas);
    return sorted;
}

// Every active group is asked, so that each keeps what it was last seen as.
bool LayoutSettingsChanged() {
    bool changed = false;
    const auto groups = LayoutGroups().Get();
    for (LayoutGroup* group : *groups) changed = group->NoteSettings() || changed;
    return changed;
}

}  // namespace

Canvas::LaidOut UiTree::LaidOutNow(const Canvas* canvas, const Rect& rect, glm::vec2 scale) {
    return {canvas->transform()->subtreeStamp(), RectTransform::changeCount(), ComponentLists::findChanges(), rect,
            scale};
}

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

void UiTree::VisitSubtree(const UiNode& node, const UiParts& parts, const std::function<void(const UiNode&)>& visit,
                          const glm::vec2* at) {
    if (at && !node.canvasEnabled) return;
    visit(node);
    if (at && !node.clipForChildren.Contains(*at)) return;
    ArrangeChildren(node, parts.layout);
    for (Transform* child : node.object->transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        const UiParts childParts = PartsOf(object);
        if (childParts.canvas && childParts.canvas->overrideSorting) continue;
        VisitSubtree(Child(node, object, childParts), childParts, visit, at);
    }
}

// Up to the topmost canvas first, then laid out on the way back down: no list of the chain.
std::optional<UiNode> UiTree::Describe(GameObject* object, UiParts& parts, uint64_t lists) {
    if (!object) return std::nullopt;
    parts = PartsOf(object, lists);
    Transform* parent = object->transform()->parent();
    UiParts parentParts;
    const std::optional<UiNode> above =
        parent ? Describe(parent->gameObject(), parentParts, lists) : std::nullopt;
    if (!above) {
        if (!parts.canvas) return std::nullopt;
        return RootNode(object, parts, PlaceRoot(parts));
    }
    ArrangeChildren(*above, parentParts.layout);
    return Child(*above, object, parts);
}

// Groups combine downwards, each ignoring the ones above when it says so: read upwards, the
// object's own group first, they combine until the first group that ignores its parents, and
// what counts is the combination as it stood at the topmost canvas.
bool UiTree::GroupsAllowInteraction(GameObject* object) {
    bool allowed = true, settled = false, atTopCanvas = true;
    const uint64_t lists = ComponentLists::changes();
    for (Transform* t = object->transform(); t; t = t->parent()) {
        const UiParts& parts = PartsOf(t->gameObject(), lists);
        if (auto* group = parts.group; group && group->enabled() && !settled) {
            allowed = allowed && group->interactable;
            settled = group->ignoreParentGroups;
        }
        if (parts.canvas) atTopCanvas = allowed;
    }
    return atTopCanvas;
}

Canvas* UiTree::CanvasOf(const GameObject* object) { return PartsOf(object).canvas; }

Graphic* UiTree::GraphicOf(const GameObject* object) {
    return PartsOf(object).graphic;
}

UiNode UiTree::Child(const UiNode& parent, GameObject* child) {
    ArrangeChildren(parent, PartsOf(parent.object).layout);
    return Child(parent, child, PartsOf(child));
}

std::optional<UiNode> UiTree::Describe(GameObject* object) {
    UiParts parts;
    return Describe(object, parts, ComponentLists::changes());
}

void UiTree::Walk(const std::function<void(const UiNode&)>& visit) { WalkCanvases(visit, nullptr); }

void UiTree::WalkAt(glm::vec2 point, const std::function<void(const UiNode&)>& visit) { WalkCanvases(visit, &point); }

void UiTree::WalkCanvases(const std::function<void(const UiNode&)>& visit, const glm::vec2* at) {
    for (Canvas* canvas : SortedCanvases()) {
        UiParts parts;
        if (auto node = Describe(canvas->gameObject(), parts, ComponentLists::changes()))
            VisitSubtree(*node, parts, visit, at);
    }
}

// Laying out needs no draw order: each root canvas's tree in one pass, the canvases that sort
// on their own within it included, rather than the sorted walk that lays out their chains again.
// A tree whose last pass changed nothing is passed over while nothing it reads has changed since.
void UiTree::RefreshAll() {
    const bool settingsChanged = LayoutSettingsChanged();
    const auto canvases = Canvases().Get();
    for (Canvas* canvas : *canvases) {
        if (!canvas->isRootCanvas()) continue;
        const uint64_t lists = ComponentLists::changes();
        const UiParts parts = PartsOf(canvas->gameObject(), lists);
        const RootFrame frame = PlaceRoot(parts);
        const Canvas::LaidOut before = LaidOutNow(canvas, frame.rect, frame.scale);
        if (!settingsChanged && canvas->laidOut_ == before) continue;
        LayOutSubtree(RootNode(canvas->gameObject(), parts, frame), parts, lists);
        if (LaidOutNow(canvas, frame.rect, frame.scale) == before)
            canvas->laidOut_ = before;
        else
            canvas->laidOut_.reset();  // the pass moved something: the next one looks again
    }
}

void UiTree::LayOutSubtree(const UiNode& node, const UiParts& parts, uint64_t lists) {
    ArrangeChildren(node, parts.layout);
    for (Transform* child : node.object->transform()->children()) {
        GameObject* object = child->gameObject();
        if (!object->activeSelf()) continue;
        const UiParts childParts = PartsOf(object, lists);
        LayOutSubtree(Child(node, object, childParts), childParts, lists);
    }
}

}  // namespace wm
