#pragma once
// The bathroom's trash bin: it takes the dirty diaper (the hands throw it in; one diaper a
// level) and, in the poop-cleaning level, the poop carried on the dust tray.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class BasketDrop : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BasketDrop, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    wm::Ref<wm::Transform> myTransform;
    std::shared_ptr<const wm::AudioClip> pickup_clip_sound;  // a diaper landing; may be unset

private:
    void TakeDiaper(ReferenceManager& house);
    void TakePoop(ReferenceManager& house);
    // Where the throw lands: the bin's first child, else the bin itself.
    wm::Transform* ThrowTarget() const;
};
