/*
 * Forwards ad requests to AdManager_Intersititial and dialog requests to NC_DialogUtils; a request
 * whose target is absent goes no further. isInvoked marks that an ad was asked for through this
 * object, and OnUnclaimedClose checks it before writing is_ad_closed and has_rewarded. Those two
 * are static and outlive an instance, so Reset is there to clear them.
 */
#include "chapters/night/Ad_Manager.h"

#include "chapters/night/NC_DialogUtils.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "services/AdManager_Intersititial.h"

WM_REGISTER_COMPONENT(Ad_Manager)

namespace {
// The initialiser is run for its side effect, which adds Reset to the StaticReset registry; the
// bool only gives that call a place at namespace scope.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("Ad_Manager", [] { Ad_Manager::Reset(); });
}

void Ad_Manager::BindMethods(wm::MethodTable& t) {
    t.Add("ShowAdmobIneterstitial", &Ad_Manager::ShowAdmobIneterstitial);
    t.Add("SetValues", &Ad_Manager::SetValues);
    t.Add("ShowRewardDialog", &Ad_Manager::ShowRewardDialog);
    t.Add("HideRewardDialog", &Ad_Manager::HideRewardDialog);
    t.Add("OnAdLoadToFailed", &Ad_Manager::OnAdLoadToFailed);
    t.Add("DisableOnclose", &Ad_Manager::DisableOnclose);
}

void Ad_Manager::visit(wm::FieldVisitor& v) {
    int type = static_cast<int>(reward_type);
    v.field("reward_type", type);
    // The value goes through an int so that it can be checked after the visit: 3 becomes
    // GET_COINS_REWARD, while 7 or -1 becomes NO_REWARD.
    reward_type = type >= 0 && type <= 4 ? static_cast<Reward_Type>(type) : Reward_Type::NO_REWARD;
}

void Ad_Manager::Reset() {
    is_ad_closed = false;
    has_rewarded = false;
}

void Ad_Manager::OnUnclaimedClose(bool rewarded) {
    const Ad_Manager* wrapper = Instance();
    if (!wrapper || !wrapper->isInvoked) return;
    is_ad_closed = true;
    has_rewarded = rewarded;
}

void Ad_Manager::Start() {
    Singleton::Start();
    wm::DontDestroyOnLoad(gameObject());
}

void Ad_Manager::ShowRewardedAd(std::function<void()> OnAdStart, std::function<void(bool)> OnAdClosed,
                                std::function<void(AdFailedType)> OnAdFailed) {
    isInvoked = true;
    ad_close_event = std::move(OnAdClosed);
    ad_start_event = std::move(OnAdStart);
    if (VariableConstants::IsNetworkAvailable()) {
        if (auto* ads = AdManager_Intersititial::Instance())
            ads->ShowRewardedAd(ad_start_event, ad_close_event, std::move(OnAdFailed));
        return;
    }
    // Empty texts show the game manager's own network message.
    if (auto* manager = StoreManager::Instance()) manager->ShowErrorMsg("", "", nullptr);
    // Offline, the caller hears only OnAdFailed; neither the start nor the close callback is
    // called here. isInvoked then drops back to false, so a later unclaimed close is not recorded
    // for this request.
    if (OnAdFailed) OnAdFailed(AdFailedType::NETWORK_ERROR);
    isInvoked = false;
}

void Ad_Manager::ShowAdmobIneterstitial() {
    auto* ads = AdManager_Intersititial::Instance();
    if (!ads) return;
    isInvoked = true;
    ads->ShowInterAd(nullptr);
}

// The flag is written both ways, so a call with another reward type clears one left by
// GET_MORE_TIME.
void Ad_Manager::SetValues() { AdManager_Intersititial::IsGettingTime = reward_type == Reward_Type::GET_MORE_TIME; }

void Ad_Manager::ShowRewardDialog() {
    if (auto* hub = NC_DialogUtils::Instance()) hub->ShowRewardDialog();
}

void Ad_Manager::HideRewardDialog() {
    auto* hub = NC_DialogUtils::Instance();
    if (!hub) return;
    if (hub->rewardDialog) hub->rewardDialog->SetActive(false);
    if (hub->MsgCanvas) hub->MsgCanvas->SetActive(false);
}

void Ad_Manager::OnAdLoadToFailed() {
    if (auto* hub = NC_DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::NETWORK_D, false);
}
