#pragma once
// The scene-wide look that day and night switch: ambient light, fog, the sky, and the
// baked light maps (one colour map, and a direction map when there is one, per slot).

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace wm {

enum class AmbientMode { Skybox, Trilight, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
    std::shared_ptr<Texture> lightmapDir;
};

struct RenderSettings {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStartDistance = 0, fogEndDistance = 300;
    std::shared_ptr<Material> skybox;
    std::vector<LightmapData> lightmaps;

    // The settings in force.
    static RenderSettings& current() {
        static RenderSettings settings;
        return settings;
    }
    static void Reset() { current() = RenderSettings{}; }
};

}  // namespace wm
