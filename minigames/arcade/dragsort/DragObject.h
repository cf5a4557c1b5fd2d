#pragma once
// An item of the row sort: pressed, it shows the free slots of its kind; dragged, it follows the
// finger; let go, it glides into the slot of its kind it is over, or back, and the rows are checked.

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/ui/PointerHandlers.h"
#include "minigames/arcade/dragsort/DragGlide.h"

class SortChecker;

class DragObject : public wm::MonoBehaviour,
                   public wm::TriggerReceiver,
                   public wm::IPointerDownHandler,
                   public wm::IDragHandler,
                   public wm::IPointerUpHandler {
    WM_COMPONENT(DragObject, wm::MonoBehaviour)
public:
    enum Inputcontroller { Mobile = 0, Keyboard = 1, Auto = 2 };
    static constexpr float kCheckDelay = 1;

    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void OnPointerDown(wm::PointerEventData& data) override;
    void OnDrag(wm::PointerEventData& data) override;
    void OnPointerUp(wm::PointerEventData& data) override;
    void OnTriggerEnter(wm::Collider* other) override { Touch(other); }
    void OnTriggerStay(wm::Collider* other) override { Touch(other); }

    Inputcontroller userInput = Mobile;
    glm::vec3 mOffset{0};
    float mZCoord = 0;
    glm::vec3 startPos{0};
    glm::quat startRot{1, 0, 0, 0};
    bool mayBeNew = false;
    wm::Ref<wm::GameObject> detectedGameObject;
    float startTime = 0;
    DragGlide glide{2};
    wm::Ref<wm::GameObject> helpingHand;
    std::string TargetTag;
    wm::Ref<SortChecker> sortChecker;

private:
    void Touch(wm::Collider* other);
    void KeepPose();
    glm::vec3 GetMouseAsWorldPoint() const;
    wm::Coroutine RepositionIt(glm::vec3 from, glm::vec3 to, glm::quat fromRot, glm::quat toRot);
    wm::Coroutine CheckObjects();
};
