#pragma once
// The puzzle framework's draggable or receiving object: picked, it rises to the held layer;
// dropped on a receiver it slides into place there, anywhere else it slides home (0.2 s).

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class InteractionBase : public wm::MonoBehaviour {
    WM_COMPONENT(InteractionBase, wm::MonoBehaviour)
public:
    enum ActiveControl_Mode { None = 0, Pickable = 1, DropAble = 2 };
    static constexpr int kRestLayer = 13, kHeldLayer = 15;
    static constexpr float kSlideRate = 5;  // a slide takes 1 / 5 s

    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    int E_activeControl_Mode = None;
    bool isinteractable = true;
    glm::vec3 iniPos{0};
    wm::Ref<InteractionBase> hit_interactionBase;

    bool IsInteractable() const { return isinteractable; }
    virtual void OnClickDown();
    // `Obj` is what the finger's ray rested on at release, if anything.
    virtual void OnClickUp(wm::GameObject* Obj);
    virtual void OnDrag(const glm::vec3& TouchPos, const glm::vec3& Direction);
    virtual void SetInteractable_Status(bool status);

protected:
    void MoveTo(wm::Transform* pose);
    void MoveTo(const glm::vec3& point);
    void QuitMoveRoutine();

private:
    wm::Coroutine Slide(glm::vec3 to, std::optional<glm::quat> localRotation);
    std::optional<wm::CoroutineId> MoveRoutine;
};
