#pragma once
// The grey pictures the throw game's main menu gives an upgrade it cannot pay for.

#include <string>

#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class MainMenuReferences : public Singleten<MainMenuReferences> {
    WM_COMPONENT_NAMED(MainMenuReferences, Singleten<MainMenuReferences>, "MainMenuReferences")
public:
    void visit(wm::FieldVisitor& v) override;

    std::string grayBg, grayHammerIcon, grayCashIcon, grayCashTextIcon, dummy;  // sprites

    // 1 the weapon's grey icon, 2 the cash's, any other the stand-in.
    const std::string& GetMainIconSprite(int id) const;
};

}  // namespace ThrowGame
