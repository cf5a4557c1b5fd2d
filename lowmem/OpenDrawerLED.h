#pragma once
// The drawer with the clean diapers: opens and closes at most once every 2 s.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace wm {
class Animator;
class AudioClip;
}  // namespace wm

namespace led {

class ReferenceManagerLED;

class OpenDrawerLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(OpenDrawerLED, wm::MonoBehaviour, "OpenDrawerLED")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;
    void SetIsDoorCloseOpen() { isDoorIsOpening = false; }

    wm::Ref<wm::Animator> animator;  // bool "isOpen"
    wm::Ref<wm::Transform> myTransform;
    std::shared_ptr<const wm::AudioClip> pickup_clip_sound;
    bool isDoorIsOpening = false;

private:
    void DiapersUsable(ReferenceManagerLED& house, bool usable);
};

}  // namespace led
