/*
 * Swaps worn armour for loose pieces: Break hides both skins, then shows the body piece, and the
 * helmet if asked, under a new parent.
 */
#include "minigames/throw/ArmourReferences.h"

#include "core/SetShown.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ArmourReferences)

void ArmourReferences::visit(wm::FieldVisitor& v) {
    v.field("helmetSkin", helmetSkin);
    v.field("bodySkin", bodySkin);
    v.field("helmet", helmet);
    v.field("body", body);
    v.field("armorForce", armorForce);
}

void ArmourReferences::Break(bool withHelmet, wm::Transform* dropUnder) {
    // Both skins are hidden even when withHelmet is false; the flag decides only whether a loose
    // helmet appears.
    SetShown(bodySkin, false);
    SetShown(helmetSkin, false);
    auto drop = [dropUnder](const wm::Ref<wm::GameObject>& piece) {
        if (!piece) return;
        piece->SetActive(true);
        piece->transform()->SetParent(dropUnder, true);
    };
    drop(body);
    if (withHelmet) drop(helmet);
}

}  // namespace ThrowGame
