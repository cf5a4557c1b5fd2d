#pragma once
// A level-menu button of the shopping, hospital and night scenes: locked or open against the
// running chapter's completed-level mark, and one static event for the chosen level.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

class LevelItem_Shoping : public wm::MonoBehaviour {
    WM_COMPONENT(LevelItem_Shoping, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    int levelNo = 0;  // this button's level number in the menu
    std::string lockedImage, unlockedImage;

    // Shared by every level button of every scene.
    static inline wm::Event<> OnlevelSelect;

    // The picture follows the running chapter's mark each time the button shows.
    void OnEnable() override;
    // Stores the level number as the chosen level, then tells the running controller.
    void OnLevelSelected();
};
