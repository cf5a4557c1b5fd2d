#pragma once
// The night chapter's front to the ad layer: rewarded ads fail at once offline, after the game
// manager's network message; interstitials pass straight on. Kept for the whole run.

#include <functional>

#include "core/AdFailedType.h"
#include "core/Singleton.h"

class Ad_Manager : public Singleton<Ad_Manager> {
    WM_COMPONENT(Ad_Manager, Singleton<Ad_Manager>)
public:
    enum class Reward_Type { GET_MORE_TIME = 0, UNLOCK_NEXT_LEVEL = 1, GET_HINT = 2, GET_COINS_REWARD = 3, NO_REWARD = 4 };

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    Reward_Type reward_type = Reward_Type::NO_REWARD;
    std::function<void()> ad_start_event;
    std::function<void(bool)> ad_close_event;
    bool isInvoked = false;
    static inline bool is_ad_closed = false;
    static inline bool has_rewarded = false;

    void ShowRewardedAd(std::function<void()> OnAdStart, std::function<void(bool)> OnAdClosed,
                        std::function<void(AdFailedType)> OnAdFailed);
    void ShowAdmobIneterstitial();
    void SetValues();
    void ShowRewardDialog();
    void HideRewardDialog();
    void OnAdLoadToFailed();
    void DisableOnclose() { ad_close_event = nullptr; }

    // What the ad layer writes here: a rewarded ad starts, its reward is earned, and an ad
    // whose result nobody else took closes (recorded only while this wrapper asked for one).
    static void OnRewardedStarted() { has_rewarded = false; }
    static void OnRewardEarned() { has_rewarded = true; }
    static void OnUnclaimedClose(bool rewarded);

    static void Reset();
};
