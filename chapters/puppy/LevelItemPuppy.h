#pragma once
// A button of the puppy's level select: locked until the level before it is completed,
// refused offline, else the level's set-up with its intro.

#include <string>

#include "engine/core/MonoBehaviour.h"

class LevelItemPuppy : public wm::MonoBehaviour {
    WM_COMPONENT(LevelItemPuppy, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnLevelSelected();

    int levelNo = 0;
    std::string lockedImage, unlockedImage;  // sprites
};
