#pragma once
// The tool panel: a tool's button works, and its lock image hides, once its unlock flag is
// set. The buttons are the object's children in tool order; each one's first child is its lock.

#include <array>

#include "engine/core/MonoBehaviour.h"

class WeaponSelection : public wm::MonoBehaviour {
    WM_COMPONENT(WeaponSelection, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    static constexpr std::array<const char*, 7> kTools = {"croBar",     "flashLight",    "knif",    "crewDriver",
                                                          "wireCutter", "hackingDevice", "LazerGun"};

    void Start() override;
    // Tools count from 1; other numbers do nothing.
    void EnableTool(int tool);

private:
    void Unlock(int child);
};
