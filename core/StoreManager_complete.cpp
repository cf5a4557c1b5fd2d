// The game manager's level-complete hand-over and the coin and key flights that pay for
// things and reward ads.

#include "core/AdService.h"
#include "core/CoinsManagerCV.h"
#include "core/FrontendCalls.h"
#include "core/KeysManager.h"
#include "core/Plug.h"
#include "core/ServiceCalls.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Resources.h"

namespace {
// Ends a level and moves coins and keys in and out of the player's balance. Each spend or reward
// goes through the wallet object of its currency, and where none exists the spends and the direct
// amount updates write the balance themselves. Rewards start with an ad: the two entry points set
// the flags for coins or keys, PlayCoinsGetAnims shows the ad, and its close callback starts the
// matching flight. The flights use coinsAnimStatPoint once as their start and then clear it.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("StoreManager_complete", [] { StoreManager::is_showing_coins_ad = false; });

// Gives null for an index outside the list, so callers must handle a missing point; SubtractMoney
// then starts from the origin.
wm::Transform* At(const std::vector<wm::Ref<wm::Transform>>& points, int index) {
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index].get() : nullptr;
}
}  // namespace

void StoreManager::InitCompleteParticles() {
    if (level_complete_panel) wm::DestroyImmediate(level_complete_panel.get());
    // Cleared before the load, so that a failed load leaves no reference to the destroyed panel.
    level_complete_panel = nullptr;
    if (auto prefab = wm::Resources::Load<wm::Prefab>("ParticlesCamera3")) level_complete_panel = wm::Instantiate(prefab);
}

void StoreManager::DestroyCompleteParticles() {
    if (level_complete_panel) wm::Destroy(level_complete_panel.get());
}

// The second callback has no name and is not used; the others go on to the front end.
void StoreManager::ShowCompleteDialog(int level_id, float lt, Call onStart, Call, Call onBtnNoThanks, Call onBtnNxt,
                                      Call onbtnClaimed) {
    if (level_complete_panel) level_complete_panel->SetActive(true);
    // In the story the finished level is the plan's at the blackboard's place, whatever its id.
    const int plan = VariableConstants::CURRENT_STORY_LEVEL, position = VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    // Example: if the plan holds place 3 and the blackboard says 3, place 3 is used even when
    // level_id is 40. level_id counts only when the plan does not hold that place.
    const int place = HoldsPlace(plan, position) ? position : level_id;
    FrontendCalls::ShowCompleteDialog(GetGlobleCurrentLevel(plan, place, 0), lt,
                                      std::move(onStart), std::move(onBtnNoThanks), std::move(onBtnNxt),
                                      std::move(onbtnClaimed));
    // Every completed level replaces the story reminders; a resume since has cancelled them.
    ServiceCalls::SetNotifications();
}

void StoreManager::Testt() {
    ShowCompleteDialog(VariableConstants::current_level_id, 150, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void StoreManager::ShowAdOrRate(Call onAdClose) {
    // Offline the caller goes on at once, as no ad will close to call it back.
    if (!VariableConstants::IsNetworkAvailable()) {
        if (onAdClose) onAdClose();
        return;
    }
    // Cleared before the ad is shown, so a value left from earlier does not mark this ad as one
    // that gives a reward.
    VariableConstants::isGivingRewardfromInterstitialAd = false;
    ShowAdmobIneterstitial(std::move(onAdClose));
}

void StoreManager::ShowAdmobIneterstitial(Call onAdClose) {
    if (auto* ads = Plug<AdService>::Get())
        ads->ShowInterAd(onAdClose);
    else if (onAdClose)
        onAdClose();  // no ad layer: nothing to wait for
}

// Type 0 spends coins and any other type spends keys. The flight goes from the wallet's collect
// position at index, or from the origin if there is none, to targetPosition. onComplete runs
// before this method returns.
void StoreManager::SubtractMoney(int type, int ammount, wm::Transform* targetPosition, float interval, int index,
                                 Call onComplete) {
    // Held as a reference because the flight goes on after this call, when the target may already
    // be gone.
    const wm::Ref<wm::Transform> target(targetPosition);
    const glm::vec3 offset(-10, 0, 0);
    if (type == 0) {
        auto* wallet = CoinsManagerCV::Instance();
        if (!wallet) {
            // With no wallet the balance is written directly and stops at zero: 30 coins minus 50
            // gives 0.
            VariableConstants::UpdateCoins(std::max(VariableConstants::total_user_coins - ammount, 0));
        } else {
            // A price of 200 coins gives 200 / 20 = 10 for each of the 20 icons; the whole amount
            // is passed along as the last argument.
            wallet->SetupManagerSettings(ammount / 20, false, false, true);
            // Stops the flight of the previous spend, so that just the newest one runs; the handle
            // is kept for this purpose.
            if (coinSpend) wallet->StopCoroutine(coinSpend);
            wm::Transform* from = At(wallet->coin_collect_positions, index);
            coinSpend = wallet->StartCoroutine(wallet->SubtractCoins(from ? from->position() : glm::vec3(0), target, 20,
                                                                     0, interval, offset, nullptr, nullptr, nullptr,
                                                                     ammount));
        }
    } else {
        auto* wallet = KeysManager::Instance();
        if (!wallet) {
            VariableConstants::UpdateKeys(std::max(VariableConstants::TOTAL_KEYS - ammount, 0));
        } else {
            // Works together with icons below: 5 keys fly as 5 icons of 1, and 30 keys as 10 icons
            // of 3.
            wallet->SetupManagerSettings(ammount < 10 ? 1 : ammount / 10, false, false, true);
            if (keySpend) wallet->StopCoroutine(keySpend);
            wm::Transform* from = At(wallet->coin_collect_positions, index);
            const int icons = ammount >= 1 && ammount <= 9 ? ammount : 10;
            keySpend = wallet->StartCoroutine(wallet->SubtractKeys(from ? from->position() : glm::vec3(0), target,
                                                                   icons, 0, interval, offset, nullptr, nullptr,
                                                                   nullptr, ammount));
        }
    }
    // The charge above is saved; the purchase is granted with it, not after the icons.
    if (onComplete) onComplete();
}

// The two flags must be set before the shared part runs: is_getting_keys picks the alert to close,
// and is_showing_coins_ad picks the reward once the ad ends.
void StoreManager::PlayCoinsGetAnim() {
    VariableConstants::is_getting_keys = false;
    is_showing_coins_ad = true;
    PlayCoinsGetAnims();
}

void StoreManager::PlayKeysGetAnimAd() {
    VariableConstants::is_getting_keys = true;
    is_showing_coins_ad = false;
    PlayCoinsGetAnims();
}

void StoreManager::PlayCoinsGetAnims() {
    wm::GameObject* alert = nullptr;
    if (VariableConstants::is_getting_keys) {
        if (auto* keys = KeysManager::Instance()) alert = keys->coins_alert_panel.get();
    } else {
        // Set here too, so that a direct call with is_getting_keys off also ends in the coin
        // reward.
        is_showing_coins_ad = true;
        if (auto* coins = CoinsManagerCV::Instance()) alert = coins->coins_alert_panel.get();
    }
    // The shortage alert goes away before the network check, so the offline message does not
    // appear together with it.
    if (alert) alert->SetActive(false);
    if (!VariableConstants::IsNetworkAvailable()) return ShowErrorMsg("", "", nullptr);
    // The ad closes long after this call, so its callback tests the reference before it touches
    // the manager.
    wm::Ref<StoreManager> self(this);
    if (auto* ads = Plug<AdService>::Get()) ads->ShowRewardedAd([] { VariableConstants::is_rewarding_2x_coins = true; },
                                            [self](bool rewarded) {
                                                if (self && rewarded) {
                                                    // Blocks input during the flight. The flight's end
                                                    // unblocks it, and the 4.5 second timer of
                                                    // DisableInteraction does so if that end never
                                                    // comes.
                                                    self->DisableInteraction(true);
                                                    // Coins pass -1, which StartCoinsGetAnim turns into
                                                    // 20 icons of 15, or 300 coins; keys are a fixed 3.
                                                    if (is_showing_coins_ad)
                                                        self->StartCoinsGetAnim(-1);
                                                    else
                                                        self->StartKeysGetAnim(3);
                                                } else if (self) {
                                                    self->EnableInteraction();
                                                }
                                                // Reset after the branch above has read the flag, so
                                                // the next ad starts with no reward chosen.
                                                is_showing_coins_ad = false;
                                                VariableConstants::is_getting_keys = false;
                                                VariableConstants::is_rewarding_2x_coins = false;
                                            },
                                            nullptr);
}

// A positive amount is split over 20 icons, so 200 gives 10 each; zero or less gives the standard
// 15 each. The flight starts at the caller's point if one was set, otherwise at the button, and
// the choice also decides between collect positions 2 and 3.
void StoreManager::StartCoinsGetAnim(int coinsAmmount) {
    auto* wallet = CoinsManagerCV::Instance();
    const int multiplier = coinsAmmount > 0 ? coinsAmmount / 20 : 15;
    const bool fromCaller = static_cast<bool>(coinsAnimStatPoint);
    wm::Transform* start = fromCaller ? coinsAnimStatPoint.get() : btn_get_200_coins.get();
    // Used up here, even when there is no wallet, so that a later reward does not start from an
    // old point.
    coinsAnimStatPoint = nullptr;
    if (!wallet) return;
    wallet->SetupManagerSettings(multiplier, true, true, true);
    wm::Ref<StoreManager> self(this);
    wallet->AddCoins(start, 20, glm::vec3(0), At(wallet->coin_collect_positions, fromCaller ? 2 : 3), true, true,
                     [] {}, [self] {
                         if (self) self->EnableInteraction();
                     });
}

// Splits the keys into icons and a value for each: 3 is 3 icons of 1, 30 is 10 icons of 3, and 25
// is 5 icons of 5.
void StoreManager::StartKeysGetAnim(int keysAmount) {
    auto* wallet = KeysManager::Instance();
    const bool tens = keysAmount % 10 == 0;
    const int multiplier = keysAmount <= 9 ? 1 : (tens ? keysAmount / 10 : keysAmount / 5);
    const int icons = keysAmount >= 1 && keysAmount <= 9 ? keysAmount : (tens ? 10 : 5);
    // A key target of 1 counts as a caller's start even without a point; the flight then begins at
    // the origin.
    const bool fromCaller = coinsAnimStatPoint || VariableConstants::CURRENT_KEY_COLLECT_TARGET == 1;
    glm::vec3 start = btn_get_200_coins ? btn_get_200_coins->position() : glm::vec3(0);
    if (fromCaller) {
        // Reset so that the target applies to this one flight.
        VariableConstants::CURRENT_KEY_COLLECT_TARGET = 0;
        start = coinsAnimStatPoint ? coinsAnimStatPoint->position() : glm::vec3(0);
    }
    coinsAnimStatPoint = nullptr;
    if (!wallet) return;
    wallet->SetupManagerSettings(multiplier, true, true, true);
    wm::Ref<StoreManager> self(this);
    wallet->AddCoins(keysAmount, start, icons, glm::vec3(0), At(wallet->coin_collect_positions, fromCaller ? 2 : 3),
                     true, true, [] {}, [self] {
                         VariableConstants::is_getting_keys = false;
                         if (self) self->EnableInteraction();
                     });
}

// Sets the balance to money and does not add to it. With a wallet, the value read back from it is
// what gets stored, so the two agree; without one, a negative amount becomes 0.
void StoreManager::UpDatePlayerCoinsAmount(int money) {
    auto* wallet = CoinsManagerCV::Instance();
    if (!wallet) return VariableConstants::UpdateCoins(std::max(money, 0));
    wallet->SetCoins(money);
    VariableConstants::UpdateCoins(wallet->Coins());
}

// The same for keys: the wallet's own figure is stored, or the amount raised to at least 0 when
// there is no wallet.
void StoreManager::UpDatePlayerKeysAmount(int money) {
    auto* wallet = KeysManager::Instance();
    if (!wallet) return VariableConstants::UpdateKeys(std::max(money, 0));
    wallet->SetKeys(money);
    VariableConstants::UpdateKeys(wallet->Keys());
}
