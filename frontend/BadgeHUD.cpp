/*
 * Shows the rank button's badge and its claim dot, and opens the rank panel when pressed. The dot
 * follows BadgeDetailsHandler's static flag: it is read once on enabling and again whenever the
 * panel raises its event.
 */
#include "frontend/BadgeHUD.h"

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/BadgeDetailsHandler.h"

WM_REGISTER_COMPONENT(BadgeHUD)

namespace {
constexpr float kPressAgainAfter = 2;
}  // namespace

void BadgeHUD::BindMethods(wm::MethodTable& t) {
    t.Add("ShowRank", &BadgeHUD::ShowRank);
    t.Add("EnableButton", &BadgeHUD::EnableButton);
}

void BadgeHUD::OnEnable() {
    using VC = VariableConstants;
    VC::CURRENT_STORY_LEVEL = wm::PlayerPrefs::GetInt(VC::current_plan_key, 0);
    if (auto* image = GetComponent<wm::Image>())
        image->sprite = "badges/unlock/" + std::to_string(VC::CURRENT_STORY_LEVEL + 1);
    // Called before subscribing, so the dot shows the result of a row computation that ran while
    // this button was disabled.
    SetupNotificationPopup(0);
    subscription_ = BadgeDetailsHandler::onRankDetailsRest.Subscribe([this](int val) { SetupNotificationPopup(val); },
                                                                     this);
}

void BadgeHUD::OnDisable() { BadgeDetailsHandler::onRankDetailsRest.Unsubscribe(subscription_); }

// The argument is ignored; the flag decides. The dot is the first child, so the order of the
// children matters.
void BadgeHUD::SetupNotificationPopup(int) {
    if (transform()->childCount() > 0)
        transform()->GetChild(0)->gameObject()->SetActive(BadgeDetailsHandler::hasCoinsToCollec);
}

void BadgeHUD::ShowRank() {
    if (auto* button = GetComponent<wm::Button>()) button->SetInteractable(false);
    // Scheduled before the manager is looked up, so the button recovers even when there is none.
    // The name is a string and must follow a rename of the method.
    Invoke("EnableButton", kPressAgainAfter);
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    game->PlayClickSound();
    game->ShowBadgeDetails([] {
        // The manager is looked up again because it may have changed by the time this runs.
        if (auto* manager = StoreManager::Instance()) manager->CalculateBadgeDetails();
    });
}

void BadgeHUD::EnableButton() {
    if (auto* button = GetComponent<wm::Button>()) button->SetInteractable(true);
}
