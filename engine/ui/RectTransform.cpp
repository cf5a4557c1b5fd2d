/*
 * Keeps an element's anchors, pivot, size and anchored position in step with the local position of
 * its Transform. A setter stores its value, raises the shared change count and lays the element
 * out at once through UiTree. FollowAnchors then decides which side moved by comparing the
 * Transform with the local position the last layout gave it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace wm {

WM_REGISTER_COMPONENT(RectTransform)

namespace {
glm::vec2 Xy(const glm::vec3& v) { return {v.x, v.y}; }
}  // namespace

glm::vec2 RectTransform::anchoredPosition() {
    UiTree::Describe(gameObject());
    return anchoredPosition_;
}

// Each setter first takes in a pending move of the Transform, so that only the value
// set changes.
void RectTransform::SetAnchorMin(glm::vec2 value) {
    UiTree::Describe(gameObject());
    if (anchorMin_ == value) return;  // the same value: the layout just made stands
    anchorMin_ = value;
    NoteChange();
    Changed();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    UiTree::Describe(gameObject());
    if (anchorMax_ == value) return;  // the same value: the layout just made stands
    anchorMax_ = value;
    NoteChange();
    Changed();
}

void RectTransform::SetPivot(glm::vec2 value) {
    UiTree::Describe(gameObject());
    if (pivot_ == value) return;  // the same value: the layout just made stands
    pivot_ = value;
    NoteChange();
    Changed();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    UiTree::Describe(gameObject());
    if (sizeDelta_ == value) return;  // the same value: the layout just made stands
    sizeDelta_ = value;
    NoteChange();
    Changed();
}

// A pending Transform move is not taken in here: the flag makes FollowAnchors skip it, so the
// value set wins.
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    anchoredPosition_ = value;
    anchoredChanged_ = true;
    NoteChange();
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (axis != 0 && axis != 1) return;
    Transform* parent = transform()->parent();
    const auto node = parent ? UiTree::Describe(parent->gameObject()) : std::nullopt;
    const float parentSize = node ? node->rect.size()[axis] : 0.0f;
    glm::vec2 delta = sizeDelta_;
    // With a parent 400 wide and anchors at 0 and 0.5, the anchors span 200, so a size of 300
    // needs a delta of 100. Without a laid-out parent the span is 0 and the delta is the size
    // itself.
    delta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

Rect RectTransform::rect() {
    const auto node = UiTree::Describe(gameObject());
    return node ? node->rect : Rect{};
}

Rect RectTransform::screenRect() {
    const auto node = UiTree::Describe(gameObject());
    return node ? node->screenRect : Rect{};
}

void RectTransform::Changed() { UiTree::Describe(gameObject()); }

glm::vec2 RectTransform::FollowAnchors(glm::vec2 anchorPoint) {
    Transform* t = transform();
    const glm::vec3 local = t->localPosition();
    // With the anchor point at 100 and an anchored position of 20, the last layout wrote 120. A
    // Transform now at 150 gives an anchored position of 50.
    if (synced_ && !anchoredChanged_ && Xy(local) != syncedLocal_) {
        anchoredPosition_ = Xy(local) - anchorPoint;
        NoteChange();
    }
    anchoredChanged_ = false;
    const glm::vec2 wanted = anchorPoint + anchoredPosition_;
    if (Xy(local) != wanted) t->SetLocalPosition({wanted, local.z});
    syncedLocal_ = wanted;
    synced_ = true;
    return wanted;
}

void RectTransform::visit(FieldVisitor& v) {
    v.field("anchorMin", anchorMin_);
    v.field("anchorMax", anchorMax_);
    v.field("pivot", pivot_);
    v.field("anchoredPosition", anchoredPosition_);
    v.field("sizeDelta", sizeDelta_);
    if (v.reading()) {
        NoteChange();
        // Taking the current local position as synced keeps the next layout from reading it as a
        // move, which would overwrite the anchored position just read.
        syncedLocal_ = Xy(transform()->localPosition());
        synced_ = true;
        anchoredChanged_ = false;
    }
}

}  // namespace wm
