/*
 * Builds the masks in Awake and offers them to the wiping code through Instance, which the first
 * live component holds until it is destroyed or the statics are reset.
 */
#include "chapters/night/chores/ResetMask.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(ResetMask)

namespace {
constexpr int kLargestMask = 4096;
const bool registered [[maybe_unused]] = wm::StaticReset::Add("ResetMask", [] { ResetMask::Instance = nullptr; });
}  // namespace

void ResetMask::visit(wm::FieldVisitor& v) {
    v.field("surfaces", surfaces);
    v.field("maskSize", maskSize);
}

void ResetMask::Awake() {
    if (!Instance) Instance = this;
    // A size of 0 or less becomes 1, and 5000 becomes 4096.
    const int side = std::clamp(maskSize, 1, kLargestMask);
    for (auto& surface : surfaces) {
        auto mask = std::make_shared<wm::AlphaTexture>(side, side);
        // Added even when the surface is missing, so that mask and surface indexes stay in step.
        Mask.push_back(mask);
        if (surface && surface->material()) surface->material()->SetMainTexture(mask);
    }
}

void ResetMask::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
