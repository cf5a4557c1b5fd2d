#pragma once
// A fridge or freezer door: each use opens or closes it; what is inside shows at once on
// opening and goes 1 s after closing.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class OpenDoorFridge : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(OpenDoorFridge, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void PickUpItem() override;
    void SetupInnerObjects(bool val);
    void HideInnerObjects();
    void CloseFridge();
    void SetIsDoorCloseOpen() { isDoorIsOpening = false; }

    wm::Ref<wm::Animator> animator;
    wm::Ref<wm::Transform> myTransform;
    std::shared_ptr<const wm::AudioClip> open_sound;
    std::vector<wm::Ref<wm::GameObject>> objectToOnOff;
    bool isDoorIsOpening = false;

private:
    bool IsOpen() const { return animator && animator->GetBool("isOpen"); }
    void SetOpen(bool open);
    void ShelfUsable(bool usable);
};
