#pragma once
// An upgrade button of the throw game's main menu: greys out when its price cannot be paid
// and counts the purchases it still allows in this visit.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ThrowGame {

class ColorSetter : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(ColorSetter, wm::MonoBehaviour, "ColorSetter")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> cashRequiredToBuyText;
    wm::Ref<wm::GameObject> alert;
    int totalPurchasesLeft = 2;
    wm::Ref<wm::Image> bg, featureIcon, cashIcon;
    int id = 0;  // which grey icon the button takes: 1 the weapon, 2 the cash

    void OnEnable() override;
    void OnDisable() override;
    // Greys the button while the cash cannot pay the price it shows.
    void SetColor();

private:
    int subscription_ = 0;
};

}  // namespace ThrowGame
