/*
 * Shows one notice at a time as a tween sequence: slide in, wait, slide back, then Close.
 * ShowPopup fills in and reveals everything before the slide starts, and Close undoes it and runs
 * the caller's action. The showing_ flag links both to Start, which may run after the first
 * ShowPopup.
 */
#include "frontend/PopupManager.h"

#include "core/SetShown.h"
#include "core/StoreManager.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(PopupManager)

void PopupManager::visit(wm::FieldVisitor& v) {
    v.field("popup", popup);
    v.field("titleText", titleText);
    v.field("messageText", messageText);
    v.field("popupParticles", popupParticles);
    v.field("popupShowSound", popupShowSound);
    v.field("popupHideSound", popupHideSound);
    v.field("animationDuration", animationDuration);
    v.field("displayDuration", displayDuration);
    v.field("bounceAmount", bounceAmount);
    v.field("startPositionObject", startPositionObject);
    v.field("endPositionObject", endPositionObject);
    v.field("blocker", blocker);
}

// A popup shown before its first frame stays up.
void PopupManager::Start() {
    // Without this test, a notice requested before Start would be hidden while its sequence still
    // ran.
    if (!showing_) SetShown(popup, false);
}

void PopupManager::ShowPopup(const std::string& popupTitle, const std::string& popupMessage,
                             std::function<void()> onCloseCallback) {
    showing_ = true;
    SetShown(popup, true);
    SetShown(blocker, true);
    if (titleText) titleText->text = popupTitle;
    if (messageText) messageText->text = popupMessage;
    StoreManager* game = StoreManager::Instance();
    if (game && popupShowSound) game->PlayOneShot(popupShowSound, 1);
    SetShown(popupParticles, true);
    wm::Transform* moving = popup ? popup->transform() : nullptr;
    // With nothing to slide, the notice closes at once, so the caller's action still runs.
    if (!moving) return Close(onCloseCallback);
    const glm::vec3 start = startPositionObject ? startPositionObject->position() : moving->position();
    // With no end point the popup stays at its start height, but the timing is unchanged: with the
    // default values 0.5 + 3 + 0.5 = 4 s until Close.
    const float end = endPositionObject ? endPositionObject->position().y : start.y;
    moving->SetPosition(start);
    auto slide = wm::Tweens::MakeSequence();
    slide->Append(wm::Tweens::MoveAxis(moving, wm::Axis::Y, end, animationDuration))
        .AppendInterval(displayDuration)
        .Append(wm::Tweens::MoveAxis(moving, wm::Axis::Y, start.y, animationDuration))
        .AppendCallback([self = wm::Ref<PopupManager>(this), close = std::move(onCloseCallback)] {
            if (self) self->Close(close);
        });
}

// The action comes last, after everything is hidden, so it can open the next notice without this
// call hiding it again.
void PopupManager::Close(const std::function<void()>& onCloseCallback) {
    showing_ = false;
    StoreManager* game = StoreManager::Instance();
    if (game && popupHideSound) game->PlayOneShot(popupHideSound, 1);
    SetShown(popupParticles, false);
    SetShown(popup, false);
    SetShown(blocker, false);
    if (onCloseCallback) onCloseCallback();
}
