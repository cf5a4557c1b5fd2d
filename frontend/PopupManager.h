#pragma once
// The sliding notice popup: it slides in from its start point to its end point, stays a few
// seconds, slides back, hides and runs its close action; the input blocker covers the screen
// while it is up.

#include <functional>
#include <memory>
#include <string>

#include "core/MessagePopup.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class PopupManager : public wm::MonoBehaviour, public MessagePopup {
    WM_COMPONENT(PopupManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> popup;
    wm::Ref<wm::Text> titleText, messageText;
    wm::Ref<wm::GameObject> popupParticles;
    std::shared_ptr<const wm::AudioClip> popupShowSound, popupHideSound;
    float animationDuration = 0.5f, displayDuration = 3, bounceAmount = 10;
    wm::Ref<wm::Transform> startPositionObject, endPositionObject;
    wm::Ref<wm::GameObject> blocker;

    void Start() override;
    void ShowPopup(const std::string& popupTitle, const std::string& popupMessage,
                   std::function<void()> onCloseCallback) override;

private:
    void Close(const std::function<void()>& onCloseCallback);

    bool showing_ = false;
};
