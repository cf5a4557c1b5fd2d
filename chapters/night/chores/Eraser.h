#pragma once
// The wiping brush: a cloth that follows the finger over the close-up surface and records
// where on the cleanable surface (layer 29) the finger last was.

#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/AlphaTexture.h"
#include "engine/render/Material.h"

class Eraser : public wm::MonoBehaviour {
    WM_COMPONENT(Eraser, wm::MonoBehaviour)
public:
    enum Inputcontroller { Mobile = 0, Keyboard = 1, Auto = 2 };
    static constexpr int kCleanableLayer = 29;
    static constexpr float kReach = 50;

    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    wm::Ref<wm::GameObject> camera, brush;
    float BrushSize = 1;
    int TargetLayer = ~0;
    std::optional<glm::vec2> texturecord;
    std::shared_ptr<wm::Material> m_Material;
    std::shared_ptr<wm::AlphaTexture> objMask;
    std::shared_ptr<wm::Texture> albedo;
    int userInput = Mobile;
    float Time_for_HAnd_anim = 3;
    bool Hand_anim_Timesup = false;
    bool Ono_Time_loop_Tutorial = false;

    // One brush step at a screen point.
    void Draw_ray_Cast(glm::vec2 Pos);

private:
    bool FingerDown() const;
    void SetWiping(bool on);
};
