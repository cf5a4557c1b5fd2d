#pragma once
// A wall TV's screen: the remote's press plays the programme a second later, and the step is
// done once it plays. Only the first press counts: a second tap within the second, or a player
// that reports playing late, would close a second step.

#include <string>

#include "chapters/shopping/ShopingPickup.h"
#include "engine/core/Ref.h"

namespace wm {
class VideoPlayer;
}

class TVPlay1 : public ShopingPickup {
    WM_COMPONENT(TVPlay1, ShopingPickup)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void PlayVideo();
    void StopVideo();

    std::string videoClip;  // the programme's resource path
    wm::Ref<wm::VideoPlayer> videoPlayer;  // made when the object starts

protected:
    bool Use(ReferenceManager_Shoping& c) override;

private:
    void ShowScreen(bool shown);
    bool started_ = false;
};
