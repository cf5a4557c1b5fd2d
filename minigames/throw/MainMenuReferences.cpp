/*
 * Loads the menu's grey sprite names from serialized fields and picks an icon by id.
 */
#include "minigames/throw/MainMenuReferences.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(MainMenuReferences)

void MainMenuReferences::visit(wm::FieldVisitor& v) {
    v.field("grayBg", grayBg);
    v.field("grayHammerIcon", grayHammerIcon);
    v.field("grayCashIcon", grayCashIcon);
    v.field("grayCashTextIcon", grayCashTextIcon);
    v.field("dummy", dummy);
}

// The reference points into this component and is valid only while it lives; id 3, for example,
// gives dummy.
const std::string& MainMenuReferences::GetMainIconSprite(int id) const {
    switch (id) {
        case 1: return grayHammerIcon;
        case 2: return grayCashIcon;
        default: return dummy;
    }
}

}  // namespace ThrowGame
