#pragma once
// Makes an object glow by appending the scene's glow material to its renderers, and takes
// it away again.

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/OutlineAnimation2.h"

class GlowingMaterial_Setting : public wm::MonoBehaviour {
    WM_COMPONENT(GlowingMaterial_Setting, wm::MonoBehaviour)
public:
    using MaterialList = std::vector<std::shared_ptr<wm::Material>>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void Add_Glowing();
    void Remove_Glowing();
    // Finds the pulse component under the running chapter's player camera and its material.
    void InitOutLineAnimation();

    std::shared_ptr<wm::Material> _Glow;
    wm::Ref<OutlineAnimation2> _OutlineAnimation;
    std::vector<wm::Ref<wm::MeshRenderer>> all_Renders;
    std::vector<wm::Ref<wm::SkinnedMeshRenderer>> all_skin_Renders;
    std::vector<MaterialList> p_materials;  // each skinned renderer's list before the glow

private:
    bool HaveGlow();
};
