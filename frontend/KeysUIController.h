#pragma once
// A coin or key counter: shows the balance from the preferences, follows the currency
// changes, and when touched opens the reward panel on the matching tab.

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class KeysUIController : public wm::MonoBehaviour {
    WM_COMPONENT(KeysUIController, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> txtCount;
    int currencyType = 0;  // 1 keys, anything else coins
    // Chapters pause their level silently on it.
    static inline wm::Event<> OnCurrencyPressedAction;

    void OnEnable() override;
    void OnDisable() override;
    void OnCurrencyPressed();
    void UpdateCoins();
    void OnCurrencyUpdate(int type);

private:
    void Show(int value);
};
