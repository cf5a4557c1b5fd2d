#pragma once
// A stack of crates: its boxes in a grid of rows and columns, which a light push sets rocking.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ThrowGame {

class Crates : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(Crates, wm::MonoBehaviour, "Crates")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::GameObject>> mustHitBoxes;  // the boxes that must be hit (WoodenBoxes)
    std::vector<std::vector<wm::Ref<wm::GameObject>>> allBoxes;
    int index = 0;
    int rows = 4, cols = 4;

    void Start() override;
    // Fills the grid row by row from the children, until either runs out.
    void InitializeBoxes();
    void ApplyMinorForceOnAllBoxes();
    void FindObj(wm::GameObject* ignored);
};

}  // namespace ThrowGame
