/*
 * Moves the wallet's coins in two stages: the new balance is worked out first, then icons carry
 * the shown number towards it. VariableConstants::total_user_coins holds the balance in memory and
 * the PLAYER_COINS preference holds the saved copy. AddCoins and FlySavedSpend go through Fly, and
 * OnCoinsCollected through RunByIndex, to the GeneralRun coroutine, whose handle is kept in
 * generalRun so that a new run can stop the old one. AddCoinsNew launches its icons itself without
 * a coroutine, and SubtractCoins hands over to SpendRun. Shown steps are only approximate, so the
 * last landing sets the exact total.
 */
#include "core/CoinsManagerCV.h"

#include <algorithm>

#include "core/AdService.h"
#include "core/MyUtils.h"
#include "core/Plug.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(CoinsManagerCV)

namespace {
// The bool exists so that Add runs during static initialisation; its value is never read.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("CoinsManagerCV", [] { CoinsManagerCV::Reset(); });

glm::vec3 PositionOf(const wm::Ref<wm::Transform>& t) { return t ? t->position() : glm::vec3(0); }
}  // namespace

void CoinsManagerCV::BindMethods(wm::MethodTable& t) { BindWalletMethods(t); }

void CoinsManagerCV::visit(wm::FieldVisitor& v) {
    IconWallet::visit(v);
    v.field("spread2", spread2);
}

// The rect beside the balance display that pulses in runs by index.
wm::Transform* CoinsManagerCV::CounterPulse() const {
    auto* parent = coinUIText ? coinUIText->transform()->parent() : nullptr;
    return parent && parent->childCount() > 1 ? parent->GetChild(1) : nullptr;
}


// Reloads the saved balance whenever the component is enabled, so a change saved while it was
// disabled is shown; a missing key counts as 0.
void CoinsManagerCV::OnEnable() {
    VariableConstants::total_user_coins = wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0);
    SetCoins(VariableConstants::total_user_coins);
}


// Keeps the memory and saved copies equal and never negative: a balance of -20 is stored as 0 in
// both.
void CoinsManagerCV::Settle(int balance) {
    VariableConstants::total_user_coins = std::max(balance, 0);
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, VariableConstants::total_user_coins);
}

// What a run of `icons` moves, from the settings as they stand when it starts.
int CoinsManagerCV::Delta(int icons, bool atStart, bool atLanding) const {
    // An adding run earns on landing and a spending run pays on departure, each only if its
    // handler is enabled. With a multiplier of 5, 10 icons give +50 or -50, and 0 when the
    // matching handler is off.
    if (is_adding_coins) return atLanding ? icons * coins_multiplier : 0;
    return atStart ? -icons * coins_multiplier : 0;
}

void CoinsManagerCV::AddCoins(wm::Transform* collectedCoinPosition, int amount, glm::vec3 runOffset,
                              wm::Transform* target, bool start_enabled, bool end_enabled, Call onStart,
                              Call onComplete) {
    // Without a target nothing is saved or shown and neither callback runs.
    if (!target) return;
    // Both flags must be set before Delta is called below and before GeneralRun copies them.
    enable_start = start_enabled;
    enable_complete = end_enabled;
    targetPosition = target->position() + runOffset;
    VariableConstants::total_user_coins =
        wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, VariableConstants::total_user_coins);
    SetCoins(VariableConstants::total_user_coins);
    // The clamp stops a spend larger than the balance at zero: with 30 coins, 10 icons at a
    // multiplier of 5 would take 50, so the run ends at 0 instead of -20.
    IconRun run{Coins(), std::max(Coins() + Delta(amount, enable_start, enable_complete), 0), Coins()};
    Settle(run.to);
    Fly(collectedCoinPosition, amount, target, run, std::move(onStart), [onComplete] {
        // Saves the balance as it stands at the landing, not this run's own total, so a change
        // made during the flight is not rolled back.
        wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, VariableConstants::total_user_coins);
        VariableConstants::onCurrencyChanged.Raise(0);
        if (onComplete) onComplete();
    });
}

void CoinsManagerCV::FlySavedSpend(wm::Transform* collectedCoinPosition, int amount, wm::Transform* target,
                                   int shownFrom, Call onComplete) {
    // The spend is already saved, so with nowhere to fly to the final balance is shown at once and
    // the caller still gets its completion call.
    if (!target) {
        SetCoins(VariableConstants::total_user_coins);
        VariableConstants::onCurrencyChanged.Raise(0);
        if (onComplete) onComplete();
        return;
    }
    targetPosition = target->position();
    // Puts the old balance back on screen, since the stored total is already lower: with 200 shown
    // and 150 saved, the icons count 200 down to 150.
    SetCoins(shownFrom);
    Fly(collectedCoinPosition, amount, target, {shownFrom, VariableConstants::total_user_coins, shownFrom}, nullptr,
        [onComplete] {
            VariableConstants::onCurrencyChanged.Raise(0);
            if (onComplete) onComplete();
        });
}

// The icons' flight from where they were collected into the wallet beside `target`, whose
// second sibling pulses as they land; a flight under way gives way to the new one.
void CoinsManagerCV::Fly(wm::Transform* collectedCoinPosition, int amount, wm::Transform* target, IconRun run,
                         Call onStart, Call onEnd) {
    // Stops the launching of further icons only; callbacks of icons already launched hold their
    // own run state.
    if (generalRun) StopCoroutine(generalRun);
    const glm::vec3 start = collectedCoinPosition ? collectedCoinPosition->position() : glm::vec3(0);
    auto* parent = target->parent();
    wm::Ref<wm::Transform> pulse(parent && parent->childCount() > 1 ? parent->GetChild(1) : nullptr);
    generalRun = StartCoroutine(GeneralRun(start, amount, run, pulse, std::move(onStart), std::move(onEnd)));
}

// Launches one icon after another and lets each icon's departure or landing step the shown count.
// The coroutine ends after the last launch, while icons are still flying, so the callbacks share
// the run state and the feedback counter through shared pointers instead of using locals.
wm::Coroutine CoinsManagerCV::GeneralRun(glm::vec3 start, int amount, IconRun run, wm::Ref<wm::Transform> pulse,
                                         Call onStart, Call onEnd) {
    if (auto* manager = StoreManager::Instance()) manager->DisableInteraction(true);
    auto state = std::make_shared<IconRun>(run);
    auto v = std::make_shared<int>(0);
    // Read once before this run's first pulse, so that a size reached in the middle of a pulse is
    // not handed on as the resting size.
    const glm::vec3 scale = pulse ? pulse->localScale() : glm::vec3(0);
    // The settings are copied before the first wait, because another call may change the members
    // while this run is still launching icons.
    const int per = coins_multiplier;
    const bool adding = is_adding_coins, atStart = enable_start, atLanding = enable_complete;
    wm::Ref<CoinsManagerCV> self(this);
    for (int i = 0; i < amount; ++i) {
        // The wait comes before every icon, the first included, so 20 icons take about 0.8 s to
        // leave.
        co_await wm::WaitForSeconds{0.04f};
        wm::GameObject* icon = pool.Take(start + Scatter(spread));
        // An icon the pool cannot supply is skipped without changing the amount, which was settled
        // before the flight.
        if (!icon) continue;
        auto started = [self, state, per, adding, atStart, onStart, v, pulse, scale] {
            if (!self) return;
            if (atStart && !adding) {
                self->SetCoins(state->Step(-per));
                // Departures give feedback on every second count, landings below on every third,
                // so an adding run sounds on landings 1, 4, 7 and so on.
                if (*v % 2 == 0) self->Feedback(self->clip, 0.8f, pulse, scale);
                ++*v;
            }
            if (onStart) onStart();
        };
        auto landed = [self, state, per, adding, atLanding, onEnd, v, pulse, scale] {
            if (!self || !atLanding) return;
            if (adding) self->SetCoins(state->Step(per));
            if (*v % 3 == 0) self->Feedback(self->clip, 0.8f, pulse, scale);
            ++*v;
            // Flight times are random, so the last icon launched need not land last; the end is
            // found by asking the pool, not by the loop index.
            if (!self->pool.AllIdle()) return;
            // Makes up for skipped icons: if 8 of 10 icons fly at a multiplier of 5, the steps add
            // 40 and this line supplies the other 10.
            self->SetCoins(state->to);
            self->EndOfRun();
            if (onEnd) onEnd();
        };
        pool.Fly(icon, targetPosition, wm::Random::Range(minAnimDuration, maxAnimDuration), 0, easeType, started,
                 landed);
    }
}

// Cancelling first restarts the three-second delay, so an earlier run's pending call cannot enable
// the store too soon after this one. The string must match the bound method name.
void CoinsManagerCV::EndOfRun() {
    CancelInvoke("EnableInterAction");
    Invoke("EnableInterAction", 3);
}

void CoinsManagerCV::OnCoinsCollected(int val) {
    current_chapter = val;
    // RunByIndex indexes coin_collect_positions without a check of its own, so the range is
    // enforced here.
    if (val < 0 || val >= static_cast<int>(coin_collect_positions.size())) return;
    const bool byIndex = targets.size() >= 2 && val < static_cast<int>(targets.size());
    // With two or more targets and one for this index, the icon count follows the multiplier: a
    // multiplier of 1 gives 20 icons to target val. Otherwise it follows the index: val 2 gives 30
    // icons to target 0.
    RunByIndex(val, byIndex ? (coins_multiplier + 1) * 10 : val * 10 + 10, byIndex ? val : 0);
}

void CoinsManagerCV::RunByIndex(int val, int icons, int targetIndex) {
    const glm::vec3 start = PositionOf(coin_collect_positions[val]) + offset_destination;
    // With no such target, targetPosition keeps the value it had from an earlier run or from its
    // setup.
    if (targetIndex < static_cast<int>(targets.size())) targetPosition = PositionOf(targets[targetIndex]) + offset;
    SetCoins(VariableConstants::total_user_coins);
    IconRun run{Coins(), std::max(Coins() + Delta(icons, enable_start, enable_complete), 0), Coins()};
    Settle(run.to);
    if (generalRun) StopCoroutine(generalRun);
    wm::Ref<CoinsManagerCV> self(this);
    // Copied now because a later OnCoinsCollected overwrites current_chapter before this run may
    // have ended.
    const int chapter = current_chapter;
    generalRun = StartCoroutine(GeneralRun(start, icons, run, CounterPulse(), nullptr, [self, chapter] {
        if (self) self->EndCollectRun(chapter, 0);
    }));
}

void CoinsManagerCV::AddCoinsNew(wm::Transform* collectedCoinPosition, int amount, glm::vec3 offset1,
                                 wm::Transform* targetPos, Call onStartAnimation, Call onCompleteAnimation) {
    VariableConstants::total_user_coins =
        wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, VariableConstants::total_user_coins);
    SetCoins(VariableConstants::total_user_coins);
    // Limits only the icons drawn; the amount paid below still uses the full request.
    const int icons = std::min(amount, maxCoins);
    if (targetPos) targetPosition = targetPos->position() + offset1;
    if (auto* manager = StoreManager::Instance()) manager->DisableInteraction(false);
    if (onStartAnimation) onStartAnimation();
    // The claim is worth every requested icon, whether or not the pool has them all.
    auto state = std::make_shared<IconRun>(
        IconRun{Coins(), Coins() + amount * VariableConstants::coinsMultiplyer, Coins()});
    Settle(state->to);
    // The count moves on every second landing, so each step covers two icons. From 100 coins, 10
    // icons at a multiplier of 3 make five steps of 6 and reach 130.
    const int per = 2 * VariableConstants::coinsMultiplyer;
    const glm::vec3 start = collectedCoinPosition ? collectedCoinPosition->position() : glm::vec3(0);
    auto landings = std::make_shared<int>(0);
    wm::Ref<CoinsManagerCV> self(this);
    for (int i = 0; i < icons; ++i) {
        wm::GameObject* icon = pool.Take(start);
        if (!icon) continue;
        pool.ScatterAndFly(icon, start + Scatter(spread2), targetPosition,
                           wm::Random::Range(minAnimDuration, maxAnimDuration), 0.6f + 0.01f * i, easeType,
                           [self, state, per, landings, onCompleteAnimation, pulse = wm::Ref<wm::Transform>(targetPos),
                            scale = targetPos ? targetPos->localScale() : glm::vec3(0)] {
                               if (!self) return;
                               // The counter is tested before it is incremented, so landings 2, 4,
                               // 6 and so on pass.
                               if ((*landings)++ % 2 == 1) {
                                   self->Feedback(self->clip, 0.75f, pulse, scale);
                                   self->SetCoins(state->Step(per));
                                   VariableConstants::onCurrencyChanged.Raise(0);
                               }
                               if (!self->pool.AllIdle()) return;
                               // Covers what the steps miss, such as an odd number of icons, icons
                               // the pool lacked or a request above maxCoins.
                               self->SetCoins(state->to);
                               VariableConstants::onCurrencyChanged.Raise(0);
                               if (onCompleteAnimation) onCompleteAnimation();
                               if (auto* manager = StoreManager::Instance()) manager->EnableInteraction();
                           });
    }
}

wm::Coroutine CoinsManagerCV::SubtractCoins(glm::vec3 start, wm::Ref<wm::Transform> target, int amount,
                                            float runSpread, float interval, glm::vec3 collectedPositionOffset,
                                            CountCall onStartUpdate, CountCall onCompleteUpdate, Call onComplete,
                                            int price) {
    return SpendRun(start, std::move(target), amount, runSpread, interval, collectedPositionOffset,
                    std::move(onStartUpdate), std::move(onCompleteUpdate), std::move(onComplete), price);
}

int CoinsManagerCV::SavedBalance() { return VariableConstants::total_user_coins; }

void CoinsManagerCV::SaveBalance(int balance) { VariableConstants::UpdateCoins(balance); }

// A missing target sends the icons to the world origin.
glm::vec3 CoinsManagerCV::SpendDestination(const wm::Ref<wm::Transform>& target) const {
    return target ? target->position() : glm::vec3(0);
}

// The coin sound on every second icon that leaves and every third that lands.
bool CoinsManagerCV::SpendFeedbackDue(int icon, bool atStart) { return icon % (atStart ? 2 : 3) == 0; }

void CoinsManagerCV::EndSpend() { EndOfRun(); }

void CoinsManagerCV::OnRewarding2XCoins() {
    VariableConstants::is_rewarding_2x_coins = true;
    wm::Ref<CoinsManagerCV> self(this);
    if (auto* ads = Plug<AdService>::Get()) ads->ShowRewardedAd(
        nullptr,
        [self](bool rewarded) {
            if (!rewarded || !self) return;
            // OnCollected starts the run for index 1, a moment after the reward callback; the
            // reference is tested first because the component may be gone when the ad reports
            // back.
            self->Invoke("OnCollected", 0.2f);
            VariableConstants::is_rewarding_2x_coins = true;
        },
        [](AdFailedType) { VariableConstants::is_rewarding_2x_coins = false; });
}

void CoinsManagerCV::OnCoinsAlertYes() {
    if (coins_alert_panel) coins_alert_panel->SetActive(false);
}

void CoinsManagerCV::EnableInterAction() {
    if (auto* manager = StoreManager::Instance()) manager->EnableInteraction();
}
