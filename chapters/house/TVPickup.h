#pragma once
// The TV: used with the remote in hand, the hands press the remote and a second later the
// programme plays on the screen, which ends the TV level.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace wm {
class GameObject;
class VideoPlayer;
}  // namespace wm

class TVPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(TVPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;
    // A player that shows `clip` on the screen's own material, waiting to be played.
    static wm::VideoPlayer* AddScreenPlayer(wm::GameObject& screen, const std::string& clip);
    // Switches the screen on with the programme, once until it is stopped.
    void PlayVideo();
    void StopVideo();

    std::string videoClip;  // the programme's resource path
    wm::Ref<wm::VideoPlayer> videoPlayer;  // made when the object starts

private:
    void ShowScreen(bool shown);
    bool on_ = false;
};
