#pragma once
// Night level 10, locking the door: the mother gets up from the bed, puts the book away, closes
// the open front door, locks it with the key and walks back to the bed.

#include "chapters/night/NC_LevelScript.h"

class Level10 : public NC_LevelScript {
    WM_COMPONENT(Level10, NC_LevelScript)
public:
    static constexpr int kBookGlow = 0;
    static constexpr float kStandTime = 1;
    static constexpr float kResetDelay = 1.2f;
    static constexpr float kLockSoundDelay = 0.7f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj book_hand, book_hand_open, book_room, book_hightlight, key_room, key_hand, door_main, mother_bed_point,
        door_outside;

    void OnLevelInit() override;
    void OnLevelSkip() override;
    void OnAnimationEvent(int id);
    void OnTriggerEnterEvent(int id);
    void ResetPosition();
    void OnBookPlaced();
    void OnKeyPicked() {}
    void OnDoorClicked_For_Close();
    void OnDoorClicked() { DoorLockAnim(); }
    void DoorLockAnim();
    void PlayIKDoorLockAnim();
    void DoorLockSound();
    void OnDoorLocked();
    void OnMovetoBed();

protected:
    void OnFirstShow() override;

private:
    static void SetStandingHeight(float height);
};
