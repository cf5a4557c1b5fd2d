/*
 * Hides the item's own object when PickUpItems is called, directly or by name.
 */
#include "chapters/night/PickUpItem.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(PickUpItem)

void PickUpItem::BindMethods(wm::MethodTable& t) { t.Add("PickUpItems", &PickUpItem::PickUpItems); }

void PickUpItem::PickUpItems() { gameObject()->SetActive(false); }
