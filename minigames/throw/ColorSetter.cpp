/*
 * Greys the button on enabling, and again whenever upgradeColorAction fires, if the cash falls
 * short of the price read from its label. When the price can be paid, SetColor leaves the sprites
 * as they are.
 */
#include "minigames/throw/ColorSetter.h"

#include <charconv>
#include <string>

#include "minigames/throw/GameManager.h"
#include "minigames/throw/MainMenuReferences.h"
#include "minigames/throw/Preferences.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ColorSetter)

namespace {
// The price the button shows; anything but digits cannot be paid.
bool Price(const wm::Ref<wm::Text>& text, long long& price) {
    if (!text) return false;
    const std::string& words = text->text;
    // Parsing stops at the first character that is not part of a number, so the end is checked
    // too: "250" gives 250, while "1,500" stops after the 1 and is refused. A number too large for
    // long long is refused through the error.
    auto [end, error] = std::from_chars(words.data(), words.data() + words.size(), price);
    return error == std::errc() && end == words.data() + words.size() && !words.empty();
}
}  // namespace

void ColorSetter::visit(wm::FieldVisitor& v) {
    v.field("cashRequiredToBuyText", cashRequiredToBuyText);
    v.field("alert", alert);
    v.field("totalPurchasesLeft", totalPurchasesLeft);
    v.field("bg", bg);
    v.field("featureIcon", featureIcon);
    v.field("cashIcon", cashIcon);
    v.field("id", id);
}

void ColorSetter::OnEnable() {
    SetColor();
    // Captured as a Ref, so a call after the button is destroyed does nothing.
    const wm::Ref<ColorSetter> self(this);
    subscription_ = GameManager::upgradeColorAction.Subscribe([self] {
        if (self) self->SetColor();
    }, this);
}

void ColorSetter::OnDisable() { GameManager::upgradeColorAction.Unsubscribe(subscription_); }

void ColorSetter::SetColor() {
    auto* prefs = Preferences::Instance();
    long long price = 0;
    if (!prefs || (Price(cashRequiredToBuyText, price) && prefs->Cash() >= price)) return;
    auto* sprites = MainMenuReferences::Instance();
    if (!sprites) return;
    if (bg) bg->sprite = sprites->grayBg;
    if (featureIcon) featureIcon->sprite = sprites->GetMainIconSprite(id);
    if (cashIcon) cashIcon->sprite = sprites->grayCashTextIcon;
}

}  // namespace ThrowGame
