#pragma once
// The baby room's drawer with the clean diapers: each use opens or closes it, and the
// diapers inside can be taken only while it is open.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class OpenDrawer : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(OpenDrawer, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void PickUpItem() override;
    void SetIsDoorCloseOpen() { isDoorIsOpening = false; }

    wm::Ref<wm::Animator> animator;
    wm::Ref<wm::Transform> myTransform;
    std::shared_ptr<const wm::AudioClip> pickup_clip_sound;
    bool isDoorIsOpening = false;

private:
    void DiapersUsable(bool usable);
};
