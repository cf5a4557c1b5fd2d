/*
 * Credits and spends keys, with flying icons that bring the shown count to a balance already
 * decided. AddCoins and RunByIndex work out the final balance, store it through Settle and then
 * start CreditRun; FlySavedSpend starts the same run for a balance stored earlier, and
 * SubtractKeys uses the base class's SpendRun instead. The run settings (multiplier, direction,
 * enabled handlers) are shared state that has to be in place before a run starts. keyRun holds the
 * current CreditRun, and a new one replaces it.
 */
#include "core/KeysManager.h"

#include <algorithm>

#include "core/MyUtils.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(KeysManager)

namespace {
// The multiplier, direction and chapter are statics that outlive any one manager, so their reset
// is registered here while statics initialise. They belong to this instantiation of IconWallet,
// apart from any other wallet's.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("KeysManager", [] { KeysManager::Reset(); });

glm::vec3 PositionOf(const wm::Ref<wm::Transform>& t) { return t ? t->position() : glm::vec3(0); }
}  // namespace

void KeysManager::BindMethods(wm::MethodTable& t) { BindWalletMethods(t); }

void KeysManager::visit(wm::FieldVisitor& v) {
    IconWallet::visit(v);
    v.field("screenCameratoScreenSpace", screenCameratoScreenSpace);
}

void KeysManager::OnEnable() {
    VariableConstants::TOTAL_KEYS = wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, 0);
    SetKeys(VariableConstants::TOTAL_KEYS);
}


// Updates the total in memory and the stored preference together, with 0 as the floor for both.
void KeysManager::Settle(int balance) {
    VariableConstants::TOTAL_KEYS = std::max(balance, 0);
    wm::PlayerPrefs::SetInt(VariableConstants::BONUS_KEYS_PREFS, VariableConstants::TOTAL_KEYS);
}

void KeysManager::AddCoins(int keysAmount, glm::vec3 start, int amount, glm::vec3 runOffset, wm::Transform* target,
                           bool start_enabled, bool end_enabled, Call onStart, Call onComplete) {
    // Kept for later OnCoinsCollected calls, which size their runs with it: 40 keys give 10, 25
    // give 5.
    modMultiplier = keysAmount % 10 == 0 ? 10 : 5;
    enable_start = start_enabled;
    enable_complete = end_enabled;
    wm::Transform* to = target ? target : (targets.empty() ? nullptr : targets[0].get());
    targetPosition = (to ? to->position() : glm::vec3(0)) + runOffset;
    VariableConstants::TOTAL_KEYS =
        wm::PlayerPrefs::GetInt(VariableConstants::BONUS_KEYS_PREFS, VariableConstants::TOTAL_KEYS);
    SetKeys(VariableConstants::TOTAL_KEYS);
    // Credits count on landing and spends count at the start, as in CreditRun. With 5 icons and a
    // multiplier of 2, that is +10 or -10, or 0 when the matching handler is off.
    const int delta = is_adding_coins ? (enable_complete ? amount * coins_multiplier : 0)
                                      : (enable_start ? -amount * coins_multiplier : 0);
    // The floor also bounds the display: a balance of 6 with a delta of -10 settles at 0, and Step
    // stops there.
    IconRun run{Keys(), std::max(Keys() + delta, 0), Keys()};
    Settle(run.to);
    // The earlier run settled its balance before it started, so stopping it loses no keys.
    if (keyRun) StopCoroutine(keyRun);
    keyRun = StartCoroutine(CreditRun(start, amount, run, std::move(onStart), [onComplete] {
        wm::PlayerPrefs::SetInt(VariableConstants::BONUS_KEYS_PREFS, VariableConstants::TOTAL_KEYS);
        VariableConstants::onCurrencyChanged.Raise(1);
        if (onComplete) onComplete();
    }));
}

void KeysManager::FlySavedSpend(wm::Transform* from, int amount, wm::Transform* target, int shownFrom,
                                Call onComplete) {
    const int to = VariableConstants::TOTAL_KEYS;
    auto done = [onComplete] {
        VariableConstants::onCurrencyChanged.Raise(1);
        if (onComplete) onComplete();
    };
    // Without a target or icons no landing would ever finish the run, and the division below needs
    // a positive amount, so the final state is shown at once.
    if (!target || amount <= 0) {
        SetKeys(to);
        return done();
    }
    targetPosition = target->position();
    // Each icon takes a whole share of at least 1. Going from 50 to 20 with 7 icons gives 4 each,
    // 28 in all, and the last landing shows exactly 20. Going from 8 to 5 with 10 icons gives 1
    // each, and Step holds at 5.
    SetupManagerSettings(std::max((shownFrom - to) / amount, 1), false, true, true);
    SetKeys(shownFrom);
    if (keyRun) StopCoroutine(keyRun);
    keyRun = StartCoroutine(CreditRun(from ? from->position() : glm::vec3(0), amount, {shownFrom, to, shownFrom},
                                      nullptr, std::move(done)));
}

wm::Coroutine KeysManager::CreditRun(glm::vec3 start, int amount, IconRun run, Call onStart, Call onEnd) {
    if (auto* manager = StoreManager::Instance()) manager->DisableInteraction(true);
    auto state = std::make_shared<IconRun>(run);
    const int per = coins_multiplier;
    // Copied because the shared settings can change while this run waits between icons.
    const bool adding = is_adding_coins, atStart = enable_start, atLanding = enable_complete;
    wm::Ref<KeysManager> self(this);
    auto* parent = coinUIText ? coinUIText->transform()->parent() : nullptr;
    // The pulse goes to the second child of the counter's parent; with fewer children there is
    // sound but no pulse.
    const wm::Ref<wm::Transform> pulse(parent && parent->childCount() > 1 ? parent->GetChild(1) : nullptr);
    const glm::vec3 scale = pulse ? pulse->localScale() : glm::vec3(0);
    auto v = std::make_shared<int>(0);
    for (int i = 0; i < amount; ++i) {
        if (adding)
            co_await wm::NextFrame{};
        else
            co_await wm::WaitForSeconds{0.05f};
        wm::GameObject* icon = pool.Take(start);
        // A launch that finds no idle icon is dropped along with its step; the landing that
        // completes the pool shows the settled balance regardless.
        if (!icon) continue;
        if (atStart && !adding) {
            SetKeys(state->Step(-per));
            if (*v % 2 == 0) Feedback(clip, pulse, scale);
            ++*v;
        }
        if (onStart) onStart();
        pool.ScatterAndFly(icon, start + Scatter(spread), targetPosition,
                           wm::Random::Range(minAnimDuration, maxAnimDuration), 0.3f, easeType,
                           [self, state, per, adding, atLanding, onEnd, v, pulse, scale] {
                               if (!self || !atLanding) return;
                               // A spend has already moved the display at launch, so its landing
                               // adds only the sound and pulse.
                               if (adding) self->SetKeys(state->Step(per));
                               self->Feedback(self->clip, pulse, scale);
                               ++*v;
                               if (!self->pool.AllIdle()) return;
                               self->SetKeys(state->to);
                               self->Invoke("EnableInterAction", 3);
                               if (onEnd) onEnd();
                           });
    }
}

// With multiplier 2 and modMultiplier 10, index 1 sends (2 + 1) × 10 = 30 icons to target 1 if it
// exists, otherwise 10 × 2 = 20 icons to target 0.
void KeysManager::OnCoinsCollected(int val) {
    current_chapter = val;
    if (val < 0 || val >= static_cast<int>(coin_collect_positions.size())) return;
    const bool byIndex = targets.size() >= 2 && val < static_cast<int>(targets.size());
    RunByIndex(val, byIndex ? (coins_multiplier + 1) * modMultiplier : modMultiplier * (val + 1), byIndex ? val : 0);
}

// Callers must have checked val against coin_collect_positions, since it is used as an index
// directly. A targetIndex past the end keeps the previous targetPosition.
void KeysManager::RunByIndex(int val, int icons, int targetIndex) {
    const glm::vec3 start = PositionOf(coin_collect_positions[val]) + offset_destination;
    if (targetIndex < static_cast<int>(targets.size())) targetPosition = PositionOf(targets[targetIndex]) + offset;
    SetKeys(VariableConstants::TOTAL_KEYS);
    const int delta = is_adding_coins ? (enable_complete ? icons * coins_multiplier : 0)
                                      : (enable_start ? -icons * coins_multiplier : 0);
    IconRun run{Keys(), std::max(Keys() + delta, 0), Keys()};
    Settle(run.to);
    if (keyRun) StopCoroutine(keyRun);
    wm::Ref<KeysManager> self(this);
    // Copied now, because current_chapter may change before the last icon lands.
    const int chapter = current_chapter;
    keyRun = StartCoroutine(CreditRun(start, icons, run, nullptr, [self, chapter] {
        if (self) self->EndCollectRun(chapter, 1);
    }));
}

wm::Coroutine KeysManager::SubtractKeys(glm::vec3 start, wm::Ref<wm::Transform> target, int amount, float runSpread,
                                        float interval, glm::vec3 collectedPositionOffset, CountCall onStartUpdate,
                                        CountCall onCompleteUpdate, Call onComplete, int price) {
    return SpendRun(start, std::move(target), amount, runSpread, interval, collectedPositionOffset,
                    std::move(onStartUpdate), std::move(onCompleteUpdate), std::move(onComplete), price);
}

int KeysManager::SavedBalance() { return VariableConstants::TOTAL_KEYS; }

void KeysManager::SaveBalance(int balance) { VariableConstants::UpdateKeys(balance); }

// The keys fly to the screen-space counter when the caller asked for it, once.
glm::vec3 KeysManager::SpendDestination(const wm::Ref<wm::Transform>& target) const {
    glm::vec3 to = PositionOf(target);
    if (VariableConstants::IS_SCREEN_CAMERA_TO_SCREEN_SPACE && screenCameratoScreenSpace)
        to = screenCameratoScreenSpace->position();
    // Cleared even if the screen transform was not used, so the request cannot carry over to a
    // later spend.
    VariableConstants::IS_SCREEN_CAMERA_TO_SCREEN_SPACE = false;
    return to;
}

void KeysManager::EndSpend() { Invoke("EnableInterAction", 4); }

// Asks the running chapter for a rewarded ad; no chapter controller shows one yet.
void KeysManager::OnRewarding2XCoins() { VariableConstants::is_rewarding_2x_coins = true; }

void KeysManager::OnCoinsAlertYes() {
    VariableConstants::CURRENT_KEY_COLLECT_TARGET = 0;
    if (coins_alert_panel) coins_alert_panel->SetActive(false);
}

void KeysManager::EnableInterAction() {
    // Counterpart of the DisableInteraction call that opens CreditRun and SpendRun.
    if (auto* manager = StoreManager::Instance()) manager->EnableInteraction();
}
