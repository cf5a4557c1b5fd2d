#pragma once
// Stands in for a skinned character mesh: drawn as a primitive with its material list,
// and holding the blend-shape weights (0..100) of its named shapes for the renderer.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace wm {

class SkinnedMeshRenderer final : public Renderer {
    WM_COMPONENT(SkinnedMeshRenderer, Renderer)
public:
    void visit(FieldVisitor& v) override;
    std::shared_ptr<const Mesh> sharedMesh = Mesh::Primitive(PrimitiveType::Capsule);

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    int GetBlendShapeIndex(std::string_view name) const;  // -1 when there is none
    std::string GetBlendShapeName(int index) const;
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds bounds() const override { return sharedMesh ? ToWorld(sharedMesh->bounds()) : ToWorld({}); }

private:
    std::vector<std::string> blendShapes_;
    std::vector<float> weights_;
};

}  // namespace wm
