/*
 * On load, turns each slot's texture names into textures and replaces the whole scene-wide list
 * with them, so an index there matches the slot's index here.
 */
#include "engine/render/LightmapSettings.h"

namespace wm {

WM_REGISTER_COMPONENT(LightmapSettings)

LightmapData LightmapSettings::Entry(const Slot& slot) {
    return {slot.color.empty() ? nullptr : Texture::Named(slot.color),
            slot.dir.empty() ? nullptr : Texture::Named(slot.dir)};
}

void LightmapSettings::EngineAwake() {
    std::vector<LightmapData> maps;
    for (const Slot& slot : lightmaps) maps.push_back(Entry(slot));
    RenderSettings::current().lightmaps = std::move(maps);
}

}  // namespace wm
