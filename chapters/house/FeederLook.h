#pragma once
// The feeder's clean or dirty look ("_Blend" 1 or 0) on its parts and on its hand model,
// whose first two children carry the materials; missing parts are skipped.

#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}

class FeederLook {
public:
    static void Set(const wm::Ref<wm::GameObject>& part, bool clean);
    static void SetChildren(const wm::Ref<wm::GameObject>& model, bool clean);
};
