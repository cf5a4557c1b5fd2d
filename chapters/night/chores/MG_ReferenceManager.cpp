/*
 * Gives the puzzle code one static way to the calculator and sets up the close-up's camera, light
 * and field of view. The static pointer is set in Awake and cleared by OnDestroy or the static
 * reset, so Calculator() returns null outside that span.
 */
#include "chapters/night/chores/MG_ReferenceManager.h"

#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(MG_ReferenceManager)

namespace {
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("MG_ReferenceManager", [] { MG_ReferenceManager::instance = nullptr; });
}

void MG_ReferenceManager::visit(wm::FieldVisitor& v) {
    v.field("luguagePuzzleProgressCalculator", luguagePuzzleProgressCalculator);
    v.field("LuguagePuzzle_SuiteCase", LuguagePuzzle_SuiteCase);
    v.field("LuguagePuzzle_LightDir", LuguagePuzzle_LightDir);
    v.field("LuguagePuzzle_Campos", LuguagePuzzle_Campos);
    v.field("D_Light", D_Light);
    v.field("Cam", Cam);
    v.field("WeaponCam", WeaponCam);
}

void MG_ReferenceManager::OnDestroy() {
    // A second holder's Awake takes the pointer over, so an older one destroyed later must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void MG_ReferenceManager::Set_Cam(wm::GameObject* pos) {
    // Only the position is copied; the camera keeps its own rotation.
    if (Cam && pos) Cam->transform()->SetPosition(pos->transform()->position());
}

void MG_ReferenceManager::Set_DLight_Rot(wm::GameObject* Rot) {
    if (D_Light && Rot) D_Light->transform()->SetRotation(Rot->transform()->rotation());
}

void MG_ReferenceManager::SetFieldOfView(float degrees) {
    // Either camera may be unset, and the other still gets the angle.
    for (wm::Camera* c : {Cam.get(), WeaponCam.get()})
        if (c) c->fieldOfView = degrees;
}

LuguagePuzzleProgressCalculator* MG_ReferenceManager::Calculator() {
    return instance ? instance->luguagePuzzleProgressCalculator.get() : nullptr;
}
