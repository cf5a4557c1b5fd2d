#pragma once
// Switches on a set of the throw game's sliding UI elements at once.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "minigames/throw/MoveSimpleUIElement.h"

namespace ThrowGame {

class CashAnimScript : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CashAnimScript, wm::MonoBehaviour, "CashAnimScript")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<MoveSimpleUIElement>> scripts;

    void EnableScripts();
};

}  // namespace ThrowGame
