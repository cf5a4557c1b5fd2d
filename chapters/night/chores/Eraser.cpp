/*
 * Turns a finger or mouse position into a wiping ray that moves the cloth and records what it
 * touches. Update picks the input, stops the sound when no finger is down and calls Draw_ray_Cast.
 * That method hides the tutorial hint when due, moves the cloth to the hit, and for a cleanable
 * surface keeps the texture coordinate, material and textures in fields.
 */
#include "chapters/night/chores/Eraser.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "chapters/night/NC_UIManager.h"
#include "core/LookRotation.h"
#include "core/SetShown.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Eraser)

void Eraser::visit(wm::FieldVisitor& v) {
    v.field("camera", camera);
    v.field("brush", brush);
    v.field("BrushSize", BrushSize);
    v.field("TargetLayer", TargetLayer);
    v.field("userInput", userInput);
    v.field("Time_for_HAnd_anim", Time_for_HAnd_anim);
}

// Touch input always, whatever the scene set.
void Eraser::OnEnable() { userInput = Mobile; }

void Eraser::Start() {
    auto* ui = NC_UIManager::Instance();
    if (ui) SetShown(ui->cleaning_tutorial_Image, true);
    Ono_Time_loop_Tutorial = true;
}

bool Eraser::FingerDown() const {
    return userInput == Mobile ? wm::Input::touchCount() > 0 : wm::Input::GetMouseButton(0);
}

void Eraser::SetWiping(bool on) {
    auto* sound = GetComponent<wm::AudioSource>();
    if (!sound) return;
    if (!on) return sound->Stop();
    // Called on each wiping frame, so a playing sound is left running instead of being restarted.
    if (!sound->isPlaying()) sound->Play();
}

void Eraser::Update() {
    // The countdown sets the shortest time the hint stays up; a touch before it ends does not hide
    // it.
    if (!Hand_anim_Timesup) {
        Time_for_HAnd_anim -= wm::Time::deltaTime();
        Hand_anim_Timesup = Time_for_HAnd_anim <= 0;
    }
    if (userInput != Mobile) {
        if (FingerDown()) Draw_ray_Cast(wm::Input::mousePosition());
        return;
    }
    if (wm::Input::touchCount() == 0) return SetWiping(false);
    Draw_ray_Cast(wm::Input::GetTouch(0).position);
}

void Eraser::Draw_ray_Cast(glm::vec2 Pos) {
    auto* view = camera ? camera->GetComponent<wm::Camera>() : nullptr;
    if (!view) return;
    const wm::Ray ray = view->ScreenPointToRay(glm::vec3(Pos, 0));
    // Tested before the raycast, so a touch that hits nothing can still dismiss the hint.
    if (Ono_Time_loop_Tutorial && Hand_anim_Timesup) {
        if (auto* ui = NC_UIManager::Instance()) SetShown(ui->cleaning_tutorial_Image, false);
        Ono_Time_loop_Tutorial = false;
    }
    if (!FingerDown()) return;
    wm::RaycastHit hit;
    if (!wm::Physics::Raycast(ray.origin, ray.direction, hit, kReach, TargetLayer)) return;
    const float dt = wm::Time::deltaTime();
    if (wm::Transform* cloth = brush ? brush->transform() : nullptr) {
        // The cloth eases after the finger: a 0.02 second frame covers 30 percent of the gap, and
        // the cap keeps slow frames from overshooting.
        cloth->SetPosition(cloth->position() + (hit.point - cloth->position()) * std::min(15 * dt, 1.0f));
        cloth->SetRotation(glm::slerp(cloth->rotation(), LookRotation(hit.normal), std::min(10 * dt, 1.0f)));
    }
    wm::GameObject* surface = hit.collider->gameObject();
    // The cloth follows hits on any layer in TargetLayer, but only this one counts as wiping;
    // elsewhere the coordinate is emptied.
    if (surface->layer() != kCleanableLayer) {
        texturecord.reset();
        return;
    }
    SetWiping(true);
    texturecord = hit.textureCoord;
    // Looked up at each hit, because the finger may have crossed to another surface.
    auto* renderer = surface->GetComponent<wm::Renderer>();
    m_Material = renderer ? renderer->sharedMaterial() : nullptr;
    // Null when the main texture is not an AlphaTexture, so objMask must be tested before use.
    objMask = m_Material ? std::dynamic_pointer_cast<wm::AlphaTexture>(m_Material->mainTexture()) : nullptr;
    albedo = m_Material ? m_Material->GetTexture("_ColorTex") : nullptr;
}
