/*
 * Shows one balance, keys or coins, as text. OnEnable subscribes to currency changes, then
 * UpdateCoins reads the preferences into the shared totals in VariableConstants; later changes are
 * shown straight from those totals. OnDisable unsubscribes by owner.
 */
#include "frontend/KeysUIController.h"

#include <string>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(KeysUIController)

void KeysUIController::BindMethods(wm::MethodTable& t) {
    t.Add("OnCurrencyPressed", &KeysUIController::OnCurrencyPressed);
    t.Add("UpdateCoins", &KeysUIController::UpdateCoins);
}

void KeysUIController::visit(wm::FieldVisitor& v) {
    v.field("txtCount", txtCount);
    v.field("currencyType", currencyType);
}

void KeysUIController::OnEnable() {
    wm::Ref<KeysUIController> self(this);
    VariableConstants::onCurrencyChanged.Subscribe(
        [self](int type) {
            if (self) self->OnCurrencyUpdate(type);
        },
        this);
    UpdateCoins();
}

void KeysUIController::OnDisable() {
    VariableConstants::onCurrencyChanged.UnsubscribeOwner(this);
}

void KeysUIController::UpdateCoins() {
    if (currencyType == 1) {
        VariableConstants::TOTAL_KEYS =
            wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
        Show(VariableConstants::TOTAL_KEYS);
    } else {
        VariableConstants::total_user_coins =
            wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
        Show(VariableConstants::total_user_coins);
    }
}

void KeysUIController::OnCurrencyUpdate(int type) {
    // Whoever raises the event must have updated the shared total first, as the preferences are
    // not read again here.
    if (type == 1 && currencyType == 1)
        Show(VariableConstants::TOTAL_KEYS);
    else if (type == 0 && currencyType == 0)
        Show(VariableConstants::total_user_coins);
}

void KeysUIController::OnCurrencyPressed() {
    // Keys (1) select 2, coins (0) select 1 and other types 0. It is set before the event and the
    // store call, so both can read it.
    VariableConstants::SELECTED_IAP_POPUP = currencyType == 1 ? 2 : currencyType == 0 ? 1 : 0;
    OnCurrencyPressedAction.Raise();
    if (auto* game = StoreManager::Instance()) game->ShowRewardStoreCanvas(true);
}

void KeysUIController::Show(int value) {
    if (txtCount) txtCount->text = std::to_string(value);
}
