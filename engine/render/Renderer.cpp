/*
 * Keeps a renderer's material list beside owned_, which tells for each slot whether the material
 * is its own or shared. The getters that hand out materials for changing replace shared ones with
 * instances and set the flag, so a slot is copied once; the setters state the ownership. Code that
 * touches a slot must keep both vectors the same length and raise materialChanges_.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace wm {

WM_REGISTER_COMPONENT(Renderer)

void Renderer::visit(FieldVisitor& v) {
    v.field("materials", materials_);
    if (!v.reading()) return;
    ++materialChanges_;
    owned_.assign(materials_.size(), false);
    // A material without a file name counts as this renderer's own and is not copied later; one
    // loaded from a file stays shared.
    for (size_t i = 0; i < materials_.size(); ++i) owned_[i] = materials_[i] && materials_[i]->file().empty();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), false);
    ++materialChanges_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), true);
    ++materialChanges_;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!owned_[i] && materials_[i]) {
            materials_[i] = Material::InstanceOf(*materials_[i]);
            owned_[i] = true;
            ++materialChanges_;
        }
    return materials_;
}

// Copies the first slot alone; the others stay shared until materials() is called.
std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty() || !materials_.front()) return nullptr;
    if (!owned_.front()) {
        materials_.front() = Material::InstanceOf(*materials_.front());
        owned_.front() = true;
        ++materialChanges_;
    }
    return materials_.front();
}

void Renderer::SetFirst(std::shared_ptr<Material> m, bool own) {
    ++materialChanges_;
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(own);
        return;
    }
    materials_.front() = std::move(m);
    owned_.front() = own;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) { SetFirst(std::move(m), false); }
void Renderer::SetMaterial(std::shared_ptr<Material> m) { SetFirst(std::move(m), true); }

Bounds Renderer::ToWorld(const Bounds& local) const {
    const glm::mat4 m = transform()->localToWorldMatrix();
    Bounds world;
    // Rotation can make any corner the outermost, so all eight are tried: a unit cube turned 45
    // degrees about Y becomes about 1.41 wide. The bits of i pick the signs, so 5 gives (1, -1,
    // 1).
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 corner = local.center + local.extents * sign;
        const glm::vec3 p = glm::vec3(m * glm::vec4(corner, 1));
        if (i == 0) world = {p, glm::vec3(0)};
        else world.Encapsulate(p);
    }
    return world;
}

}  // namespace wm
