#pragma once
// Stand-in of the night chapter's reference holder: the player's camera and object, and the
// direction the granny may be turned back toward.

#include <glm/gtc/quaternion.hpp>

#include "core/RunningChapter.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class NC_ReferenceManager : public Singleton<NC_ReferenceManager> {
    WM_COMPONENT(NC_ReferenceManager, Singleton<NC_ReferenceManager>)
public:
    void OnAwake() override { RunningChapter::Register(this, Chapter::Night); }
    void OnDestroy() override { RunningChapter::Unregister(this); }
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    wm::Ref<wm::GameObject> fpsPlayer;
    bool reset_kid_direction = false;
    glm::quat kid_current_direction{1, 0, 0, 0};
};
