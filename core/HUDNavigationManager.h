#pragma once
// Hands out the HUD kit's indicator elements of two kinds, general items and checkpoints,
// reusing hidden copies of the same template before making new ones, and takes them back.
// Scene objects and event lists call it; nothing in code does.

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/hud/HudIndicator.h"

class HUDNavigationManager : public Singleton<HUDNavigationManager> {
    WM_COMPONENT(HUDNavigationManager, Singleton<HUDNavigationManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::HudIndicator> HNS_CheckPoint_Element;
    std::vector<wm::Ref<wm::HudIndicator>> HNS_GeneralItemElementPool;  // handed out
    std::vector<wm::Ref<wm::HudIndicator>> HNS_CheckPointElementPool;   // handed out
    wm::Ref<wm::HudIndicator> HNS_General_Item_Element;
    // Every copy made, by its template's object name; a copy is free while its object is inactive.
    std::map<std::string, std::vector<wm::Ref<wm::HudIndicator>>> pool;

    wm::HudIndicator* GetHUDIndicator(wm::HudIndicator* templ, wm::Transform* parent);
    void SetupElement(wm::HudIndicator* element, wm::Transform* parent);
    void ReleaseHUDIndicator(wm::HudIndicator* element);
    void Set_NHS_General_Element_Indicator(wm::Transform* parent);
    void Set_NHS_General_Element_Indicator(bool isActive);
    void Set_NHS_CheckPoint_Element_Indicator(wm::Transform* parent);
    void Set_NHS_CheckPoint_Element_Indicator(bool isActive);
    // Releases every element handed out and forgets them, so none is listed twice later.
    void Clear_HNS_GeneralItemElementPool() { Release(HNS_GeneralItemElementPool); }
    void Clear_HNS_CheckPointElementPool() { Release(HNS_CheckPointElementPool); }

private:
    void Release(std::vector<wm::Ref<wm::HudIndicator>>& handedOut);
};
