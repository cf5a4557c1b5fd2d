#pragma once
// A usable object of the night: it tests itself against the current step's target, gives the
// object its pick, hide or click, raises the step's start event and, when the step has no
// scripted end, completes it.

#include "core/Instruction.h"
#include "core/SlotSounds.h"
#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ItemAbility : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ItemAbility, wm::MonoBehaviour)
public:
    static constexpr float kCoverBack = 0.6f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    Interaction_Type interaction_Type = Interaction_Type::PICKABLE;
    int item_id = 0;
    std::shared_ptr<const wm::AudioClip> click_sound;

    void PickUpItem() override;
    virtual void PickItem() {}
    void ShowCFCanvas();

    // What a use of the current step's target does, shared with the static items: the sound,
    // the handling by kind, the start event, and the completion when nothing scripts the end.
    static void UseTarget(wm::GameObject& object, Instruction& step, const std::shared_ptr<const wm::AudioClip>& click);
    // Whether `object` is the step's target: several objects of the target's name all are.
    static bool IsTarget(const wm::GameObject& object, const Instruction* step);
    static Instruction* CurrentStep();
    // The controls cover up while the scene holder exists; true when it went up.
    static bool CoverUp();
};
