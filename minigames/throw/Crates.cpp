/*
 * Arranges the child boxes in a grid and, on request, gives the Rigidbody on each box's first
 * child a small impulse. Start fills the grid that ApplyMinorForceOnAllBoxes walks, and each
 * refill replaces it whole.
 */
#include "minigames/throw/Crates.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/throw/RandomFlatDirection.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(Crates)

namespace {
constexpr float kMinorForce = 1.5f;
}

void Crates::BindMethods(wm::MethodTable& t) {
    t.Add("InitializeBoxes", &Crates::InitializeBoxes);
    t.Add("ApplyMinorForceOnAllBoxes", &Crates::ApplyMinorForceOnAllBoxes);
}

void Crates::visit(wm::FieldVisitor& v) {
    v.field("index", index);
    v.field("rows", rows);
    v.field("cols", cols);
}

void Crates::Start() { InitializeBoxes(); }

void Crates::InitializeBoxes() {
    const int r = std::max(rows, 0), c = std::max(cols, 0);
    allBoxes.assign(r, std::vector<wm::Ref<wm::GameObject>>(c));
    const int n = transform()->childCount();
    // With 4 columns, child 6 lands in row 1, column 2; cells past the last child stay empty. Zero
    // columns make the bound zero, so the division by c is never reached.
    for (index = 0; index < std::min(n, r * c); ++index)
        allBoxes[index / c][index % c] = transform()->GetChild(index)->gameObject();
}

void Crates::ApplyMinorForceOnAllBoxes() {
    for (auto& row : allBoxes)
        for (auto& box : row) {
            if (!box || box->transform()->childCount() == 0) continue;
            if (auto* body = box->transform()->GetChild(0)->gameObject()->GetComponent<wm::Rigidbody>())
                body->AddForce(kMinorForce * RandomFlatDirection(), wm::ForceMode::Impulse);
        }
}

void Crates::FindObj(wm::GameObject*) { ApplyMinorForceOnAllBoxes(); }

}  // namespace ThrowGame
