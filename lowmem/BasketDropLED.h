#pragma once
// The bathroom bin: a diaper in hand is thrown into it.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace wm {
class AudioClip;
}  // namespace wm

namespace led {

class BasketDropLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(BasketDropLED, wm::MonoBehaviour, "BasketDropLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    int id = 3;
    wm::Ref<wm::Transform> myTransform;
    std::shared_ptr<const wm::AudioClip> pickup_clip_sound;  // the bin's own clip
};

}  // namespace led
