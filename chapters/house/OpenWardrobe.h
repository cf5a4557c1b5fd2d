/*
 * Declares a component that answers a use through PickUpItem and keeps what its door and content
 * methods work on: two animators, a list of objects and a clip for each direction.
 */
#pragma once
// A two-door wardrobe with the objects inside; one guard is shared by every wardrobe.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class OpenWardrobe : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(OpenWardrobe, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;

    void PickUpItem() override;
    void SetupDoors(bool isOpen);
    void SetupInnerObjects(bool val);
    void HideInnerObjects();
    void SetIsDoorCloseOpen() { isDoorIsOpening = false; }
    // Needs no instance, so the flag can be cleared while no wardrobe exists. Being static, it
    // keeps its value after the component that set it is destroyed.
    static void Reset() { isDoorIsOpening = false; }

    wm::Ref<wm::Animator> _animator1;
    wm::Ref<wm::Animator> _animator2;
    wm::Ref<wm::Transform> myTransform;
    std::shared_ptr<const wm::AudioClip> pickup_clip_sound;  // on closing
    std::shared_ptr<const wm::AudioClip> fullSound;          // on opening
    std::vector<wm::Ref<wm::GameObject>> objectToOnOff;
    static inline bool isDoorIsOpening = false;

private:
    void SetDoors(bool open);
};
