/*
 * Saves and loads the mesh, shape names and weights, and reads or sets weights by index. Names and
 * weights are parallel lists: a caller turns a name into an index once, then uses that index for
 * the weight.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace wm {

WM_REGISTER_COMPONENT(SkinnedMeshRenderer)

void SkinnedMeshRenderer::visit(FieldVisitor& v) {
    v.field("mesh", sharedMesh);
    Renderer::visit(v);
    v.field("blendShapes", blendShapes_);
    v.field("blendShapeWeights", weights_);
    // The loaded lists may differ in length. Three shapes with the weights {50} become {50, 0, 0},
    // and surplus weights are cut, so an index checked against the shape count is valid in both
    // lists.
    if (v.reading()) weights_.resize(blendShapes_.size(), 0.0f);
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SkinnedMeshRenderer::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? blendShapes_[index] : std::string();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        Log::Once("blendshape:" + gameObject()->path() + ":" + std::to_string(index),
                  "'" + gameObject()->path() + "' has no blend shape " + std::to_string(index));
        return;
    }
    weights_[index] = weight;
}

}  // namespace wm
