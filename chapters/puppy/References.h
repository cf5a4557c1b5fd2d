#pragma once
// Stand-in of the puppy chapter's reference holder: the player's camera.

#include "core/RunningChapter.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class References : public Singleton<References> {
    WM_COMPONENT(References, Singleton<References>)
public:
    void OnAwake() override { RunningChapter::Register(this, Chapter::Puppy); }
    void OnDestroy() override { RunningChapter::Unregister(this); }
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
};
