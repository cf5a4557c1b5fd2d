#pragma once
// The scene's prebuilt footprint trails, indexed by an instruction's footstep-path id.

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class FootSteps : public Singleton<FootSteps> {
    WM_COMPONENT(FootSteps, Singleton<FootSteps>)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::GameObject>> levelPaths;
};
