/*
 * Pays coins and plays the icons that fly to the counter. OnCoinsCollected turns a reward step
 * into an icon count, and AddCoins saves the full reward before the first icon leaves; the
 * landings only move the number shown. When the last icon is home, or none could fly, EndOfPayout
 * hides the coin layout, lifts the blocker and runs the stored callback. The rewarded-ad path goes
 * through Give2xCoins, and its answer leads either to a payout with a raised multiplier or back to
 * the buttons.
 */
#include "core/CoinsManager.h"

#include <algorithm>

#include "core/AdService.h"
#include "core/FrontendCalls.h"
#include "core/MyUtils.h"
#include "core/Plug.h"
#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

WM_REGISTER_COMPONENT(CoinsManager)

namespace {
glm::vec3 PositionOf(const wm::Ref<wm::Transform>& t) { return t ? t->position() : glm::vec3(0); }

void SetButton(const wm::Ref<wm::GameObject>& o, bool interactable) {
    if (!o) return;
    if (auto* button = o->GetComponent<wm::Button>()) button->SetInteractable(interactable);
}

// Shrinks a layout away, then hides it at its full scale again.
void ShrinkAndHide(const wm::Ref<wm::GameObject>& layout, std::function<void()> then) {
    // With no layout to shrink the follow-up runs at once, so a payout still reaches its end.
    if (!layout) {
        if (then) then();
        return;
    }
    wm::Ref<wm::GameObject> ref = layout;
    wm::Tweens::Scale(layout->transform(), 0.0f, 0.4f)->OnComplete([ref, then] {
        // The layout can be destroyed during the 0.4 s shrink; the follow-up runs either way.
        if (ref) {
            ref->SetActive(false);
            ref->transform()->SetLocalScale(glm::vec3(1));
        }
        if (then) then();
    });
}
}  // namespace

void CoinsManager::BindMethods(wm::MethodTable& t) {
    t.Add("EnableCoinsView", &CoinsManager::EnableCoinsView);
    t.Add("Give2xCoins", &CoinsManager::Give2xCoins);
    t.Add("On2xGiven", &CoinsManager::On2xGiven);
    t.Add("On2xSkiped", &CoinsManager::On2xSkiped);
    t.Add("PrepareCoins", &CoinsManager::PrepareCoins);
    // The cast picks the overload without a callback, since the name alone is ambiguous.
    t.Add("OnCoinsCollected", static_cast<void (CoinsManager::*)(int)>(&CoinsManager::OnCoinsCollected));
}

void CoinsManager::visit(wm::FieldVisitor& v) {
    v.field("coinUIText", coinUIText);
    v.field("animatedCoinPrefab", animatedCoinPrefab);
    v.field("targets", targets);
    v.field("blocker", blocker);
    v.field("maxCoins", maxCoins);
    v.field("btn_2x_coins", btn_2x_coins);
    v.field("minAnimDuration", minAnimDuration);
    v.field("maxAnimDuration", maxAnimDuration);
    v.field("spread", spread);
    v.field("offset", offset);
    v.field("coin_collect_positions", coin_collect_positions);
    v.field("coin_btns", coin_btns);
    v.field("level_complete_buttons", level_complete_buttons);
    v.field("sound_source", sound_source);
    v.field("clip", clip);
}

void CoinsManager::SetCoins(int value) {
    _c = std::max(value, 0);
    if (coinUIText) coinUIText->text = std::to_string(_c);
}

void CoinsManager::Awake() {
    if (!targets.empty()) targetPosition = PositionOf(targets[0]) + offset;
    PrepareCoins();
}

void CoinsManager::Start() {
    if (blocker) blocker->SetActive(false);
}

void CoinsManager::PrepareCoins() { pool.Prepare(animatedCoinPrefab.get(), transform(), maxCoins, true); }

int CoinsManager::PayoutOf(int icons) {
    const int per = VariableConstants::IS_SHOW_BONUS_REWARD ? 2 * VariableConstants::rewardCoinsMultiplyer
                                                            : VariableConstants::coinsMultiplyer;
    // Two icons make one unit, and the division drops an odd one: with a multiplier of 5, both 40
    // and 41 icons pay 20 * 5 = 100.
    return icons / 2 * per;
}

void CoinsManager::EnableCoinsView() {
    if (VariableConstants::IS_SHOW_SKIP_LEVEL && level_complete_buttons) {
        SetButton(level_complete_buttons, false);
        level_complete_buttons->SetActive(true);
    }
    if (level_complete_buttons) level_complete_buttons->SetActive(false);
    if (coin_btns) {
        coin_btns->SetActive(true);
        coin_btns->transform()->SetLocalScale(glm::vec3(1));
    }
}

void CoinsManager::OnCoinsCollected(int val, Call onComplete) {
    // Stored before the payout starts, because a payout without icons or layout can finish inside
    // the call below.
    onAnimCompleteEvent = std::move(onComplete);
    OnCoinsCollected(val);
}

void CoinsManager::OnCoinsCollected(int val) {
    if (blocker) blocker->SetActive(true);
    // val selects the target only if it is a valid index into both lists and there are at least
    // two targets; otherwise target 0 is used. The icons start from the first collect position in
    // either case.
    const bool byIndex = targets.size() >= 2 && val >= 0 && val < static_cast<int>(targets.size()) &&
                         val < static_cast<int>(coin_collect_positions.size());
    const glm::vec3 start = coin_collect_positions.empty() ? glm::vec3(0) : PositionOf(coin_collect_positions[0]);
    // The icon count grows by 20 a step: 0 gives 20, 1 gives 40, 2 gives 60.
    AddCoins(start, 20 * val + 20, byIndex ? val : 0);
}

void CoinsManager::AddCoins(glm::vec3 start, int amount, int target_id) {
    if (target_id >= 0 && target_id < static_cast<int>(targets.size()))
        targetPosition = PositionOf(targets[target_id]) + offset;
    // The saved total wins over the one in memory, which serves only when nothing is saved yet.
    VariableConstants::total_user_coins =
        wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, VariableConstants::total_user_coins);
    SetCoins(VariableConstants::total_user_coins);
    // The reward is paid now, in full, whatever becomes of the icons.
    auto run = std::make_shared<IconRun>(IconRun{Coins(), Coins() + PayoutOf(amount), Coins()});
    VariableConstants::total_user_coins = run->to;
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, run->to);
    // Must be chosen the same way as in PayoutOf, or the steps shown would not add up to the
    // amount paid.
    const int per = VariableConstants::IS_SHOW_BONUS_REWARD ? 2 * VariableConstants::rewardCoinsMultiplyer
                                                            : VariableConstants::coinsMultiplyer;
    // The pool limits only what is seen: 40 icons asked of a pool of 30 fly as 30 and make 15
    // steps, yet the reward counts all 40.
    const int icons = std::min(amount, pool.size());
    // Shared by all the landing callbacks, which run after this method has returned.
    auto landings = std::make_shared<int>(0);
    wm::Ref<CoinsManager> self(this);
    auto* parent = coinUIText ? coinUIText->transform()->parent() : nullptr;
    const wm::Ref<wm::Transform> pulse(parent && parent->childCount() > 2 ? parent->GetChild(2) : nullptr);
    // The resting scale is read before this run's icons land, so a pulse in progress is not taken
    // for it.
    const glm::vec3 scale = pulse ? pulse->localScale() : glm::vec3(0);
    int launched = 0;
    for (int i = 0; i < icons; ++i) {
        wm::GameObject* icon = pool.Take(start);
        if (!icon) continue;
        ++launched;
        const glm::vec3 scatter = start + glm::vec3(wm::Random::Range(-spread, spread), wm::Random::Range(-spread, spread), 0);
        pool.ScatterAndFly(icon, scatter, targetPosition, wm::Random::Range(minAnimDuration, maxAnimDuration), 0.6f,
                           easeType, [self, run, per, landings, pulse, scale] {
                               if (!self) return;
                               // Every second landing counts, matching the two icons per unit: the
                               // first sees 0 and is skipped, the second sees 1 and steps the
                               // number.
                               if ((*landings)++ % 2 == 1) {
                                   if (self->sound_source && self->clip) self->sound_source->PlayOneShot(self->clip, 0.75f);
                                   if (pulse) MyUtils::PlaySpringEffectAnim(*pulse, scale);
                                   self->SetCoins(run->Step(per));
                               }
                               if (!self->pool.AllIdle()) return;
                               // Sets the exact total, which makes up for steps that were missing
                               // because fewer icons flew than were paid for.
                               self->SetCoins(run->to);
                               self->EndOfPayout();
                           });
    }
    // With no icon in the air no landing would ever end the payout, and the blocker would stay up.
    if (launched == 0) {
        SetCoins(run->to);
        EndOfPayout();
    }
}

void CoinsManager::EndOfPayout() {
    VariableConstants::onCurrencyChanged.Raise(0);
    wm::Ref<CoinsManager> self(this);
    ShrinkAndHide(coin_btns, [self] {
        if (!self) return;
        if (FrontendCalls::OffersNextButtons() && self->level_complete_buttons) {
            self->level_complete_buttons->transform()->SetLocalScale(glm::vec3(1));
            // The buttons appear disabled; this method does not enable them.
            SetButton(self->level_complete_buttons, false);
            self->level_complete_buttons->SetActive(true);
        }
        if (self->blocker) self->blocker->SetActive(false);
        // Runs last, after the blocker is down. The callback stays stored until another one
        // replaces it.
        if (self->onAnimCompleteEvent) self->onAnimCompleteEvent();
    });
}

void CoinsManager::OnRewarding2XCoins(wm::Ref<wm::GameObject> c_layout, Call onCoinsCollected) {
    // Callback and layout are kept in members because the ad answers later: On2xGiven shrinks this
    // layout and hands the callback on, On2xSkiped shows the layout again.
    onAnimCompleteEvent = std::move(onCoinsCollected);
    current_coins_layout = std::move(c_layout);
    Give2xCoins();
}

void CoinsManager::Set2xInteractable(bool value) { SetButton(btn_2x_coins, value); }

void CoinsManager::Give2xCoins() {
    wm::Ref<CoinsManager> self(this);
    auto* ads = Plug<AdService>::Get();
    // Without an ad layer nothing has changed yet, so the button stays as it was.
    if (!ads) return;
    // From the ad's start until its answer is in, no other payout of the screen may start: a
    // rewarded close pays 2x 0.2 s later, and a tap in between must not add the base reward.
    is2xPending = true;
    Set2xInteractable(false);
    ads->ShowRewardedAd(
        [] { VariableConstants::is_rewarding_2x_coins = true; },
        [self](bool rewarded) {
            if (!self) return;
            if (rewarded) VariableConstants::is_rewarding_2x_coins = false;
            // Invoke finds its method by name, so both must stay registered in BindMethods.
            self->Invoke(rewarded ? "On2xGiven" : "On2xSkiped", 0.2f);
        },
        [self](AdFailedType) {
            if (self) self->On2xSkiped();
        });
}

void CoinsManager::On2xGiven() {
    ShrinkAndHide(current_coins_layout ? current_coins_layout : coin_btns, nullptr);
    VariableConstants::SendFBEvent(VariableConstants::CURRENT_STORY_LEVEL, VariableConstants::CURRENT_LEVEL_ID_OF_LP,
                                   VariableConstants::COINS_2X);
    // Must come before the payout, which reads the multiplier. Outside the bonus reward a
    // multiplier of 5 becomes 15, and the 40 icons of step 1 pay 20 * 15 = 300.
    VariableConstants::coinsMultiplyer *= 3;
    Set2xInteractable(false);
    // The callback is passed by value, so the member can be assigned from the copy without losing
    // it.
    OnCoinsCollected(1, onAnimCompleteEvent);
}

void CoinsManager::On2xSkiped() {
    // Only a skipped or failed ad clears the flag here; On2xGiven leaves it set and the button
    // off, so the offer is not taken twice.
    is2xPending = false;
    Set2xInteractable(true);
    if (current_coins_layout) current_coins_layout->SetActive(true);
}
