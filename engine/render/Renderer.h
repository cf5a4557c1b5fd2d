#pragma once
// The base of everything drawn: a list of materials and world bounds. The shared list
// holds materials other renderers may use too; `materials()` gives this renderer its own
// copies, made on first use, so that changing them changes this renderer alone.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"

namespace wm {

class Renderer : public Behaviour {
    WM_COMPONENT(Renderer, Behaviour)
public:
    void visit(FieldVisitor& v) override;

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> m);

    const std::vector<std::shared_ptr<Material>>& materials();
    // The given materials become this renderer's own as they are: no copies.
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);

    // World-space box around what is drawn.
    virtual Bounds bounds() const = 0;

    // Counts every change to any renderer's material list, so that who looks for a material
    // can keep what it found while the count stands.
    static uint64_t materialChanges() { return materialChanges_; }

protected:
    Bounds ToWorld(const Bounds& local) const;

private:
    void SetFirst(std::shared_ptr<Material> m, bool own);
    static inline uint64_t materialChanges_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // whether each slot is this renderer's own material
};

}  // namespace wm
