/*
 * Runs the appliance wiping chore from the dirty object to the callback. Start saves the turning
 * object's rotation and shows the start state; Step_01_Reached_Fridge stores the callback, swaps
 * in the close-up and hooks the progress bar. When the bar completes, Step_013_Done_Pressing stops
 * the spin and ReturnHome animates the object back before calling completeAction.
 */
#include "chapters/night/chores/C_02_L_11_Fridge_Cleaning.h"

#include <algorithm>

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "core/AutoRotate.h"
#include "core/SetShown.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(C_02_L_11_Fridge_Cleaning)

void C_02_L_11_Fridge_Cleaning::BindMethods(wm::MethodTable& t) {
    t.Add("Step_00_InitializeLevel", &C_02_L_11_Fridge_Cleaning::Step_00_InitializeLevel);
    t.Add("Step_013_Done_Pressing", &C_02_L_11_Fridge_Cleaning::Step_013_Done_Pressing);
}

void C_02_L_11_Fridge_Cleaning::visit(wm::FieldVisitor& v) {
    v.field("Dirty_Fridge", Dirty_Fridge);
    v.field("Reach_Fridge_Collider", Reach_Fridge_Collider);
    v.field("Fridge_Cleaning", Fridge_Cleaning);
    v.field("Complete_Particles", Complete_Particles);
    v.field("rotating_Obj", rotating_Obj);
    v.field("jump_Curve", jump_Curve);
    v.field("amplitude", amplitude);
}

void C_02_L_11_Fridge_Cleaning::Start() {
    // Must be read before the object is turned, since ReturnHome swings back to this rotation.
    if (rotating_Obj) ini_Rotation = rotating_Obj->transform()->rotation();
    Step_00_InitializeLevel();
}

void C_02_L_11_Fridge_Cleaning::Step_00_InitializeLevel() {
    SetShown(Dirty_Fridge, true);
    SetShown(Reach_Fridge_Collider, true);
    if (Reach_Fridge_Collider)
        if (auto* c = Reach_Fridge_Collider->GetComponent<wm::Collider>()) c->SetEnabled(true);
}

void C_02_L_11_Fridge_Cleaning::Step_01_Reached_Fridge(std::function<void()> actions) {
    completeAction = std::move(actions);
    SetShown(Dirty_Fridge, false);
    SetShown(Reach_Fridge_Collider, false);
    SetShown(Fridge_Cleaning, true);
    if (auto* ui = NC_UIManager::Instance()) {
        // Showing a hidden bar runs its OnEnable, which clears Never_Again; ResetBar below does
        // not touch that flag.
        SetShown(ui->cleaningProgressHandler, true);
        SetShown(ui->canvas_dialog, true);
    }
    if (auto* bar = Cleaning_Progress_Handler::OfScene()) {
        bar->ResetBar();
        // The bar is shared between chores, so listeners left by an earlier one are dropped first.
        bar->Progress_Complete_Event.RemoveAllListeners();
        bar->Progress_Complete_Event.AddListener([this] { Step_013_Done_Pressing(); });
    }
}

void C_02_L_11_Fridge_Cleaning::Step_013_Done_Pressing() {
    // The spin is switched off before the coroutine starts, or both would set the rotation.
    if (rotating_Obj)
        if (auto* spin = rotating_Obj->GetComponent<AutoRotate>()) spin->SetEnabled(false);
    StartCoroutine(ReturnHome());
}

wm::Coroutine C_02_L_11_Fridge_Cleaning::ReturnHome() {
    if (rotating_Obj) {
        wm::Transform* t = rotating_Obj->transform();
        const glm::quat r0 = t->rotation();
        const glm::vec3 p0 = t->localPosition();
        for (float time = 0; time <= 1;) {
            // Time advances before it is used, so the last pass can exceed 1 (0.99 plus 0.03 gives
            // 1.02), hence the clamps below.
            time += wm::Time::deltaTime();
            if (!rotating_Obj) break;
            // The turn runs at double speed: half done at 0.25, complete at 0.5.
            t->SetRotation(glm::slerp(r0, ini_Rotation, std::min(2 * time, 1.0f)));
            // The hop grows with time: at 0.5, a curve value of 1 and amplitude 2 lift it by 1.
            t->SetLocalPosition({p0.x, p0.y + jump_Curve.Evaluate(time) * amplitude * std::min(time, 1.0f), p0.z});
            co_await wm::NextFrame{};
        }
    }
    SetShown(Complete_Particles, true);
    // Reached even without a turning object, so the level can still go on.
    if (completeAction) completeAction();
}
