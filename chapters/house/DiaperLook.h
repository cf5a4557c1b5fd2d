#pragma once
// What both houses' diapers share: which names are the drawer's clean ones, and the baby's
// diaper model switched on or off or made see-through by its tint's alpha (colour kept).

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class DiaperLook {
public:
    static bool IsCleanDiaper(const std::string& name) {
        return name == "Diapper" || name == "Diapper1" || name == "Diapper2";
    }
    static void RendererOn(wm::GameObject* o, bool on) {
        if (auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr) renderer->SetEnabled(on);
    }
    static void TintAlpha(wm::GameObject* o, float alpha) {
        auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr;
        auto material = renderer ? renderer->material() : nullptr;
        if (!material) return;
        wm::Color tint = material->GetColor("_Tint");
        tint.a = alpha;
        material->SetColor("_Tint", tint);
    }
};
