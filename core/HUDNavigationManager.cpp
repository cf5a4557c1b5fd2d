/*
 * Lends out indicator copies from a pool keyed by template name and takes them back when their
 * kind is cleared. Scene bindings arrive through ParentOrFlag, which turns the argument into a
 * parent, leading to GetHUDIndicator, or a flag, where false clears the kind. A copy's active
 * state is the only record of whether it is free, so SetupElement and ReleaseHUDIndicator must
 * keep switching it.
 */
#include "core/HUDNavigationManager.h"

#include "core/Extension.h"
#include "engine/core/ObjectSerializer.h"

WM_REGISTER_COMPONENT(HUDNavigationManager)

namespace {

// Scene bindings pass an object, whose transform is the parent, or a flag. A scene file's
// event list can only write the object as its path, so a text names the parent.
template <void (HUDNavigationManager::*ToParent)(wm::Transform*), void (HUDNavigationManager::*ToFlag)(bool)>
bool ParentOrFlag(wm::Component* c, const wm::Arg& arg) {
    auto* self = static_cast<HUDNavigationManager*>(c);
    bool flag = false;
    // The flag is tried first, so an argument that converts to bool never reaches the object
    // lookup below.
    if (wm::MethodTable::Convert(arg, flag)) {
        (self->*ToFlag)(flag);
        return true;
    }
    wm::GameObject* object = nullptr;
    if (const auto* path = std::get_if<std::string>(&arg)) object = wm::GameObject::Find(*path);
    else if (!wm::MethodTable::Convert(arg, object)) return false;
    // A path that finds nothing, or a null object, returns false before any element is taken.
    if (!object) return false;
    (self->*ToParent)(object->transform());
    return true;
}

}  // namespace

void HUDNavigationManager::BindMethods(wm::MethodTable& t) {
    // Both overloads share one bound name, so ParentOrFlag receives the raw argument and picks
    // between them.
    t.AddRaw("Set_NHS_General_Element_Indicator",
             ParentOrFlag<&HUDNavigationManager::Set_NHS_General_Element_Indicator,
                          &HUDNavigationManager::Set_NHS_General_Element_Indicator>);
    t.AddRaw("Set_NHS_CheckPoint_Element_Indicator",
             ParentOrFlag<&HUDNavigationManager::Set_NHS_CheckPoint_Element_Indicator,
                          &HUDNavigationManager::Set_NHS_CheckPoint_Element_Indicator>);
    t.Add("Clear_HNS_GeneralItemElementPool", &HUDNavigationManager::Clear_HNS_GeneralItemElementPool);
    t.Add("Clear_HNS_CheckPointElementPool", &HUDNavigationManager::Clear_HNS_CheckPointElementPool);
}

void HUDNavigationManager::visit(wm::FieldVisitor& v) {
    v.field("HNS_CheckPoint_Element", HNS_CheckPoint_Element);
    v.field("HNS_General_Item_Element", HNS_General_Item_Element);
}

wm::HudIndicator* HUDNavigationManager::GetHUDIndicator(wm::HudIndicator* templ, wm::Transform* parent) {
    if (!templ) return nullptr;
    const std::string& key = templ->gameObject()->name();
    // Templates whose objects share a name also share one list of copies.
    auto& copies = pool[key];
    // Copies are tried in creation order: if the first is active and the second inactive, the
    // second is reused and nothing is instantiated.
    for (const auto& copy : copies)
        if (copy && !copy->gameObject()->activeSelf()) {
            SetupElement(copy.get(), parent);
            return copy.get();
        }
    wm::HudIndicator* made = wm::Instantiate(templ, parent);
    if (!made) return nullptr;
    made->gameObject()->SetName(key);
    SetupElement(made, parent);
    copies.emplace_back(made);
    return made;
}

void HUDNavigationManager::SetupElement(wm::HudIndicator* element, wm::Transform* parent) {
    // Parenting precedes the reset because local values are relative to the parent, and keeping
    // the world pose here changes them.
    element->transform()->SetParent(parent, true);
    VQ::Generic::Extensions::Extension::ResetLocalTransformation(*element->transform());
    element->gameObject()->SetActive(true);
}

void HUDNavigationManager::ReleaseHUDIndicator(wm::HudIndicator* element) {
    element->gameObject()->SetActive(false);
    element->transform()->SetParent(transform(), true);
}

void HUDNavigationManager::Set_NHS_General_Element_Indicator(wm::Transform* parent) {
    if (wm::HudIndicator* element = GetHUDIndicator(HNS_General_Item_Element, parent))
        HNS_GeneralItemElementPool.emplace_back(element);
}

void HUDNavigationManager::Set_NHS_General_Element_Indicator(bool isActive) {
    // True does nothing; only a parent can request an element.
    if (!isActive) Clear_HNS_GeneralItemElementPool();
}

void HUDNavigationManager::Set_NHS_CheckPoint_Element_Indicator(wm::Transform* parent) {
    if (wm::HudIndicator* element = GetHUDIndicator(HNS_CheckPoint_Element, parent))
        HNS_CheckPointElementPool.emplace_back(element);
}

void HUDNavigationManager::Set_NHS_CheckPoint_Element_Indicator(bool isActive) {
    if (!isActive) Clear_HNS_CheckPointElementPool();
}

// Empties the handed-out list only; the copies stay in pool for reuse, and null entries are
// skipped.
void HUDNavigationManager::Release(std::vector<wm::Ref<wm::HudIndicator>>& handedOut) {
    for (const auto& element : handedOut)
        if (element) ReleaseHUDIndicator(element.get());
    handedOut.clear();
}
