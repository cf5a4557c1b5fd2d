#pragma once
// An item of the egg crate: dragged across the crate under the finger, it glides into the free
// slot it was let go over, or back to where it was picked up.

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/ui/PointerHandlers.h"
#include "minigames/arcade/dragsort/DragGlide.h"

namespace wm {
class Camera;
}

class DragEggs : public wm::MonoBehaviour,
                 public wm::TriggerReceiver,
                 public wm::IBeginDragHandler,
                 public wm::IDragHandler,
                 public wm::IEndDragHandler {
    WM_COMPONENT(DragEggs, wm::MonoBehaviour)
public:
    enum Inputcontroller { Mobile = 0, Keyboard = 1, Auto = 2 };
    static constexpr float kCheckDelay = 0.1f;

    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnBeginDrag(wm::PointerEventData& data) override;
    void OnDrag(wm::PointerEventData& data) override;
    void OnEndDrag(wm::PointerEventData& data) override;
    void OnTriggerEnter(wm::Collider* other) override;

    Inputcontroller userInput = Mobile;
    glm::vec3 startPos{0};
    glm::quat startRot{1, 0, 0, 0};
    bool mayBeNew = false;
    wm::Ref<wm::GameObject> detectedGameObject;
    float startTime = 0;
    DragGlide glide{2};
    wm::Ref<wm::GameObject> helpingHand;
    wm::Ref<wm::Camera> mainCamera;

private:
    wm::Coroutine RepositionIt(glm::vec3 from, glm::vec3 to, glm::quat fromRot, glm::quat toRot);
    wm::Coroutine CheckEggs();
};
