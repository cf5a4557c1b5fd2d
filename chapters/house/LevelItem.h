#pragma once
// One button of the house's own level menu, shown when the house runs without the game
// manager: locked above the highest unlocked level, else it starts its level.

#include <string>

#include "engine/core/MonoBehaviour.h"

class LevelItem : public wm::MonoBehaviour {
    WM_COMPONENT(LevelItem, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnLevelSelected();
    bool Locked() const;

    int levelNo = 0;  // the button's level number, from 0
    std::string lockedImage, unlockedImage;
};
