/*
 * Moves its own transform in a straight line between two stored points. EnableDogInjureCam records
 * both ends and raises lerpCheck, then Update advances counter until the end is reached. The
 * button runs on its own one-second delay and does not wait for the glide.
 */
#include "chapters/puppy/CutScenceCamera.h"

#include <algorithm>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(CutScenceCamera)

void CutScenceCamera::BindMethods(wm::MethodTable& t) {
    t.Add("EnableBandageButtion", &CutScenceCamera::EnableBandageButtion);
}

void CutScenceCamera::visit(wm::FieldVisitor& v) {
    v.field("startPos", startPos);
    v.field("endPos", endPos);
    v.field("counter", counter);
    v.field("lerpCheck", lerpCheck);
    v.field("camCrouchPos", camCrouchPos);
}

void CutScenceCamera::EnableDogInjureCam() {
    auto* refs = DogLevelManager::Refs();
    startPos = refs && refs->playerCamera ? refs->playerCamera->transform()->position() : transform()->position();
    // The end is wherever this camera stands at the call, so call again only after a glide has
    // finished.
    endPos = transform()->position();
    counter = 0;
    lerpCheck = true;
    Invoke("EnableBandageButtion", 1);
}

void CutScenceCamera::Update() {
    if (!lerpCheck) return;
    // Nineteen frames use counter values 0, 0.055 and so on up to 0.99; the twentieth finds 1.045
    // and sets endPos exactly.
    if (counter >= 1) {
        transform()->SetPosition(endPos);
        lerpCheck = false;
        return;
    }
    const float t = std::clamp(counter, 0.0f, 1.0f);
    transform()->SetPosition(startPos + (endPos - startPos) * t);
    counter += kStep;
}

void CutScenceCamera::EnableBandageButtion() {
    if (auto* refs = DogLevelManager::Refs()) SetShown(refs->bandageBtn, true);
}
