#pragma once
// Stand-in of the night chapter's reference holder: the player's camera.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class NC_ReferenceManager : public Singleton<NC_ReferenceManager> {
    WM_COMPONENT(NC_ReferenceManager, Singleton<NC_ReferenceManager>)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
};
