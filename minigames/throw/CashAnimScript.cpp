/*
 * Registers the component, exposes EnableScripts by name and switches on the listed elements,
 * passing over empty references.
 */
#include "minigames/throw/CashAnimScript.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CashAnimScript)

void CashAnimScript::BindMethods(wm::MethodTable& t) { t.Add("EnableScripts", &CashAnimScript::EnableScripts); }

void CashAnimScript::visit(wm::FieldVisitor& v) { v.field("scripts", scripts); }

void CashAnimScript::EnableScripts() {
    for (auto& script : scripts)
        if (script) script->SetEnabled(true);
}

}  // namespace ThrowGame
