/*
 * Destroys its own object through a method bound by name for the delayed Invoke.
 */
#include "chapters/house/DestroyObject.h"

#include "engine/core/World.h"

WM_REGISTER_COMPONENT(DestroyObject)

void DestroyObject::BindMethods(wm::MethodTable& t) { t.Add("DestroyIt", &DestroyObject::DestroyIt); }

void DestroyObject::DestroyIt() { wm::Destroy(gameObject()); }
