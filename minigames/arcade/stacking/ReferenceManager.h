#pragma once
// The stacking scene's shared objects: the drop-offs' particle burst and its place, the
// maximum alert, and the scale each item kind takes on a back.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "minigames/arcade/Singleton.h"

namespace DiaperGame {

struct itemScale {
    std::string name;
    glm::vec3 scale{1};
    void visit(wm::FieldVisitor& v) {
        v.field("name", name);
        v.field("scale", scale);
    }
};

class ReferenceManager : public Singleton<ReferenceManager> {
    WM_COMPONENT_NAMED(ReferenceManager, Singleton<ReferenceManager>, "DiaperGame.ReferenceManager")
public:
    void visit(wm::FieldVisitor& v) override;
    // Entry 0 the diaper's, 1 the toy's, 2 the cotton's; unit scale when missing.
    glm::vec3 ScaleOf(size_t entry) const { return entry < itemScales.size() ? itemScales[entry].scale : glm::vec3(1); }

    wm::Ref<wm::GameObject> particlesTransform, moneyParticles, maximumAlert;
    std::vector<itemScale> itemScales;
};

}  // namespace DiaperGame
