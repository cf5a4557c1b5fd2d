#include "app/ChoreGuidance.h"

#include <algorithm>

#include "chapters/night/chores/Eraser.h"
#include "chapters/night/chores/InputController.h"
#include "chapters/night/chores/Luguage_Pickable_Interactable.h"
#include "chapters/night/chores/Luguage_Receiveable_Interactable.h"
#include "chapters/night/chores/ResetMask.h"
#include "chapters/night/chores/Vaccum_Cleaner.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace wm {

namespace {
constexpr int kFinger = 7;
constexpr int kRows = 8, kStops = 16;  // a stroke's rows over the surface and stops along each
constexpr int kDragFrames = 12;
constexpr float kPush = 120;  // pixels from where the finger landed on the stick

// Asked every step of every level, where mostly none exists: the first look copies nothing.
template <class T>
T* Running() {
    if (!World::FindObjectOfType<T>()) return nullptr;
    for (T* t : World::FindObjectsOfType<T>())
        if (t->isActiveAndEnabled()) return t;
    return nullptr;
}

glm::vec2 OnScreen(Camera& camera, const glm::vec3& world) {
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}
}  // namespace

bool ChoreGuidance::Play() {
    if (Wipe() || Vacuum() || Pack()) return true;
    Lift();
    return false;
}

void ChoreGuidance::Touch(glm::vec2 at) {
    // The first touch after a lift begins the contact and later ones move it. The point is
    // remembered because the lift has to end the contact somewhere.
    Input::FeedTouch(kFinger, down_ ? TouchPhase::Moved : TouchPhase::Began, at);
    down_ = true;
    last_ = at;
}

void ChoreGuidance::Lift() {
    // Play comes here on every frame without a chore, so the end is sent only if a contact is
    // open. Resetting the drag frame also drops a half-done drag, and the next one starts with a
    // fresh piece.
    if (down_) Input::FeedTouch(kFinger, TouchPhase::Ended, last_);
    down_ = false;
    dragFrame_ = -1;
}

// Rows across the surface's face, back and forth, each stop overlapping the last.
bool ChoreGuidance::Wipe() {
    Eraser* brush = Running<Eraser>();
    Camera* view = brush && brush->camera ? brush->camera->GetComponent<Camera>() : nullptr;
    ResetMask* masks = ResetMask::Instance;
    if (!view || !view->isActiveAndEnabled() || !masks || masks->surfaces.empty() || !masks->surfaces.front())
        return false;
    Transform* surface = masks->surfaces.front()->transform();
    // One stop per call, 128 for a full pass, after which the rows start over. Odd rows run
    // backwards so the finger never jumps across the surface between rows. Stroke 20 is row 1,
    // stop 4: mirrored to 11, u is 11/15 - 0.5 = 0.23 and v is 1.5/8 - 0.5 = -0.31.
    const int row = (stroke_ / kStops) % kRows, stop = stroke_ % kStops;
    const float u = static_cast<float>(row % 2 ? kStops - 1 - stop : stop) / (kStops - 1) - 0.5f;
    const float v = (static_cast<float>(row) + 0.5f) / kRows - 0.5f;
    // The factor 0.98 keeps u within 0.49 of the middle, just inside the surface's edge.
    Touch(OnScreen(*view, surface->TransformPoint({u * 0.98f, v * 0.98f, -0.5f})));
    ++stroke_;
    return true;
}

// The stick held and pushed towards the nearest piece of dirt, as the chore's camera sees it.
bool ChoreGuidance::Vacuum() {
    Vaccum_Cleaner* cleaner = Running<Vaccum_Cleaner>();
    if (!cleaner || !cleaner->_Joustick || !cleaner->_Joustick->isActiveAndEnabled() || !cleaner->Dirt_Parent)
        return false;
    auto* rect = cleaner->_Joustick->GetComponent<RectTransform>();
    if (!rect) return false;
    const glm::vec2 centre = rect->screenRect().center();
    // The finger must land on the stick's centre first; pushing starts with the next call,
    // measured from that centre.
    if (!down_) {
        Touch(centre);
        return true;
    }
    Transform* dirt = cleaner->Dirt_Parent->transform();
    // With no dirt left this stays zero, the push below becomes zero too, and the finger rests on
    // the centre.
    glm::vec3 nearest(0);
    float best = 1e9f;
    for (int i = 0; i < dirt->childCount(); ++i) {
        const glm::vec3 d = dirt->GetChild(i)->position() - cleaner->transform()->position();
        if (glm::length(d) < best) best = glm::length(d), nearest = d;
    }
    // The stick's up is the camera's forward on the floor, its right the camera's right.
    glm::vec3 forward = cleaner->Vaccum_Camera ? cleaner->Vaccum_Camera->transform()->forward() : glm::vec3(0, 0, 1);
    glm::vec3 right = cleaner->Vaccum_Camera ? cleaner->Vaccum_Camera->transform()->right() : glm::vec3(1, 0, 0);
    forward.y = right.y = 0;
    // Only the direction counts, not the distance. Dirt 3 to the right and 4 ahead gives (0.6,
    // 0.8), so the finger goes 72 pixels right and 96 up. The length test avoids normalizing a
    // zero vector, which would give NaN.
    glm::vec2 push(glm::dot(nearest, right), glm::dot(nearest, forward));
    push = glm::length(push) > 1e-3f ? glm::normalize(push) : glm::vec2(0);
    Touch(centre + push * kPush);
    return true;
}

// One drag a piece: from where it lies to the slot of its ID, then lifted there.
bool ChoreGuidance::Pack() {
    InputController* input = Running<InputController>();
    Camera* view = input && input->mainCamera ? input->mainCamera->GetComponent<Camera>() : nullptr;
    if (!view || !view->isActiveAndEnabled()) return false;
    // Both ends of a drag are fixed here, in screen pixels, and kept until the piece is dropped.
    // Pieces with a disabled collider or no free slot of their ID are passed over.
    if (dragFrame_ < 0) {
        for (auto* piece : World::FindObjectsOfType<Luguage_Pickable_Interactable>()) {
            auto* body = piece->GetComponent<Collider>();
            if (!piece->isActiveAndEnabled() || !body || !body->enabled()) continue;
            for (auto* slot : World::FindObjectsOfType<Luguage_Receiveable_Interactable>()) {
                if (slot->ID != piece->ID || slot->IsFilled || !slot->isActiveAndEnabled()) continue;
                dragFrom_ = OnScreen(*view, piece->transform()->position());
                dragTo_ = OnScreen(*view, slot->transform()->position());
                dragFrame_ = 0;
                break;
            }
            // The inner break leaves only the slot loop; this one stops the search at the first
            // match.
            if (dragFrame_ == 0) break;
        }
        if (dragFrame_ < 0) return true;  // all placed: the ending plays
    }
    // Frames 0 to 12 touch from the piece (t = 0) to the slot (t = 1), frame 3 being a quarter of
    // the way. The call after them lifts at the slot, and the one after that picks the next piece.
    if (dragFrame_ > kDragFrames) {
        Lift();
        return true;
    }
    const float t = static_cast<float>(dragFrame_) / kDragFrames;
    Touch(dragFrom_ + (dragTo_ - dragFrom_) * t);
    ++dragFrame_;
    return true;
}

}  // namespace wm
