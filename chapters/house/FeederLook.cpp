/*
 * Turns a clean flag into the blend value passed to SetMateraial, for a single part or for the
 * leading children of a model.
 */
#include "chapters/house/FeederLook.h"

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void FeederLook::Set(const wm::Ref<wm::GameObject>& part, bool clean) {
    if (part) VariableConstants::SetMateraial(part.get(), clean ? 1.0f : 0.0f);
}

void FeederLook::SetChildren(const wm::Ref<wm::GameObject>& model, bool clean) {
    if (!model) return;
    wm::Transform* t = model->transform();
    // The child count also bounds the loop, so a model with one child gets just that one set.
    for (int i = 0; i < 2 && i < t->childCount(); ++i)
        VariableConstants::SetMateraial(t->GetChild(i)->gameObject(), clean ? 1.0f : 0.0f);
}
