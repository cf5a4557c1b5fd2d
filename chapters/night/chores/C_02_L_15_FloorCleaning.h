#pragma once
// The floor vacuuming chore: the cleaner stands frozen with its mouth off until the first
// touch of the floating joystick, then sucks up the dirt until the bar is full; a celebration
// shows and the chore's callback runs once.

#include <functional>

#include "engine/core/MonoBehaviour.h"

class NC_UIManager;
class Vaccum_Cleaner;

class C_02_L_15_FloorCleaning : public wm::MonoBehaviour {
    WM_COMPONENT(C_02_L_15_FloorCleaning, wm::MonoBehaviour)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    wm::Ref<Vaccum_Cleaner> _Vaccum_Cleaner;
    Obj Vaccum_Suction_Collider, Complete_Particles;
    std::function<void()> completeAction;
    wm::Ref<NC_UIManager> _UI_Handler;

    void Step_00_InitializeLevel(std::function<void()> onComplete);
    void Done_Tapping_OnThe_Screen();
    void Step_013_Done_Pressing();

private:
    void SetFrozen(bool frozen);
    void SetMouth(bool on);
};
