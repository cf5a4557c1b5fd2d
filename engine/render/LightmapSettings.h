#pragma once
// A scene's baked light maps: on load it puts its slots into the scene-wide list that the
// renderer reads, where room lighting later swaps the maps of a slot.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace wm {

class LightmapSettings final : public Component {
    WM_COMPONENT(LightmapSettings, Component)
public:
    // One slot: its colour map and, when there is one, its direction map, by texture name.
    struct Slot {
        std::string color;
        std::string dir;
        void visit(FieldVisitor& v) {
            v.field("color", color);
            v.field("dir", dir);
        }
    };
    std::vector<Slot> lightmaps;

    void visit(FieldVisitor& v) override { v.field("lightmaps", lightmaps); }
    // The list entry for a slot: the named textures, no direction map when unnamed.
    static LightmapData Entry(const Slot& slot);

protected:
    void EngineAwake() override;
};

}  // namespace wm
