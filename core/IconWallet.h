#pragma once
// What the menu's coin wallet and the key wallet have in common: the counter they show,
// the icons they fly, the run settings every caller sets, and their feedback sounds.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/CoinParams.h"
#include "core/IconFlight.h"
#include "core/MyUtils.h"
#include "core/Singleton.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

template <class T>
class IconWallet : public Singleton<T> {
    WM_TEMPLATE_COMPONENT(IconWallet, Singleton<T>)
public:
    void visit(wm::FieldVisitor& v) override {
        v.field("coinUIText", coinUIText);
        v.field("animatedCoinPrefab", animatedCoinPrefab);
        v.field("targets", targets);
        v.field("maxCoins", maxCoins);
        v.field("minAnimDuration", minAnimDuration);
        v.field("maxAnimDuration", maxAnimDuration);
        v.field("spread", spread);
        v.field("offset", offset);
        v.field("offset_destination", offset_destination);
        v.field("coin_collect_positions", coin_collect_positions);
        v.field("coin_layouts", coin_layouts);
        v.field("coins_alert_panel", coins_alert_panel);
        v.field("audioSource", audioSource);
        v.field("clip", clip);
        v.field("coins_subtract", coins_subtract);
        v.field("unlock_item", unlock_item);
    }

    wm::Ref<wm::Text> coinUIText;
    wm::Ref<wm::GameObject> animatedCoinPrefab;
    std::vector<wm::Ref<wm::Transform>> targets;
    int maxCoins = 20;
    float minAnimDuration = 0.5f, maxAnimDuration = 0.9f;
    wm::Ease easeType = wm::Ease::OutQuad;
    float spread = 0;
    glm::vec3 targetPosition{0}, offset{0}, offset_destination{0};
    std::vector<wm::Ref<wm::Transform>> coin_collect_positions;
    std::vector<wm::Ref<wm::GameObject>> coin_layouts;
    bool enable_start = false, enable_complete = true;
    static inline int coins_multiplier = 0;
    static inline bool is_adding_coins = true;
    static inline int current_chapter = 0;
    wm::Ref<wm::GameObject> coins_alert_panel;
    wm::Ref<wm::AudioSource> audioSource;
    std::shared_ptr<const wm::AudioClip> clip, coins_subtract, unlock_item;
    IconFlight pool;

    void SetupManagerSettings(int c_multiplyer, bool is_adding_c, bool is_start_callback, bool is_end_callback) {
        VariableConstants::coinsMultiplyer = coins_multiplier = c_multiplyer;
        is_adding_coins = is_adding_c;
        enable_start = is_start_callback;
        enable_complete = is_end_callback;
    }

    void SetCoinParams(const CoinParams& p) {
        coins_multiplier = p.coins_multiplier;
        is_adding_coins = p.is_adding_coins;
        enable_start = p.enable_start;
        enable_complete = p.enable_complete;
    }

    // The sound on, deaf to the listener pause, and the icon pool ready.
    void Start() override {
        if (audioSource) {
            audioSource->mute = VariableConstants::GetSoundValue() != 1;
            audioSource->ignoreListenerPause = true;
        }
        if (!targets.empty() && targets[0]) targetPosition = targets[0]->position() + offset;
        pool.Prepare(animatedCoinPrefab.get(), this->transform(), maxCoins, false);
    }

    // The scene-bound entries both wallets answer by name.
    static void BindWalletMethods(wm::MethodTable& t) {
        t.Add("OnCoinsCollected", static_cast<void (T::*)(int)>(&T::OnCoinsCollected));
        t.Add("OnCollected", &T::OnCollected);
        t.Add("OnRewarding2XCoins", &T::OnRewarding2XCoins);
        t.Add("OnCoinsAlertYes", &T::OnCoinsAlertYes);
        t.Add("EnableInterAction", &T::EnableInterAction);
    }

    // The collect entry of the level-complete screens: only a known target by index runs.
    void OnCoinsCollected(int val, int coin_multiplier) {
        const bool byIndex = targets.size() >= 2 && val >= 0 && val < static_cast<int>(targets.size()) &&
                             val < static_cast<int>(coin_collect_positions.size());
        if (byIndex) static_cast<T*>(this)->RunByIndex(val, coin_multiplier * 10 + 10, val);
    }

    static void Reset() {
        coins_multiplier = 0;
        is_adding_coins = true;
        current_chapter = 0;
    }

protected:
    // The number shown, never below 0.
    void ShowCount(int value) {
        count_ = std::max(value, 0);
        if (coinUIText) coinUIText->text = std::to_string(count_);
    }
    int count() const { return count_; }
    // What a spend of `icons` takes: `price` when 0 or more, else icons × multiplier for each
    // enabled handler.
    int SpendCharge(int icons, int price) const {
        if (price >= 0) return price;
        return icons * coins_multiplier * ((enable_start ? 1 : 0) + (enable_complete ? 1 : 0));
    }

    // The end of a collect run: the chapter's coin layout shrinks away, then the counters hear
    // of the new balance of `currency` (0 coins, 1 keys).
    void EndCollectRun(int chapter, int currency) {
        if (chapter < 0 || chapter >= static_cast<int>(coin_layouts.size()) || !coin_layouts[chapter]) {
            VariableConstants::onCurrencyChanged.Raise(currency);
            return;
        }
        wm::Ref<wm::GameObject> layout = coin_layouts[chapter];
        wm::Tweens::Scale(layout->transform(), 0.0f, 0.4f)->OnComplete([layout, currency] {
            VariableConstants::onCurrencyChanged.Raise(currency);
            if (layout) layout->SetActive(false);
        });
    }

    static glm::vec3 Scatter(float s) { return {wm::Random::Range(-s, s), wm::Random::Range(-s, s), 0}; }

    // A spend as a timed sequence: the amount is settled and saved at once, then `amount`
    // icons fly from `start` to the wallet's spend destination, one every `interval`, each
    // moving the shown balance at its start and/or landing as the run settings say. The
    // wallet answers SavedBalance, SaveBalance, SpendDestination, SpendFeedbackDue, EndSpend.
    wm::Coroutine SpendRun(glm::vec3 start, wm::Ref<wm::Transform> target, int amount, float runSpread,
                           float interval, glm::vec3 collectedPositionOffset, std::function<void(int)> onStartUpdate,
                           std::function<void(int)> onCompleteUpdate, std::function<void()> onComplete, int price) {
        T* wallet = static_cast<T*>(this);
        if (auto* manager = StoreManager::Instance()) manager->DisableInteraction(true);
        ShowCount(T::SavedBalance());
        const glm::vec3 to = wallet->SpendDestination(target);
        const int per = coins_multiplier;
        const bool atStart = enable_start, atLanding = enable_complete;
        auto state = std::make_shared<IconRun>(IconRun{count(), std::max(count() - SpendCharge(amount, price), 0), count()});
        T::SaveBalance(state->to);
        auto v = std::make_shared<int>(0);
        const glm::vec3 scale = target ? target->localScale() : glm::vec3(0);
        wm::Ref<T> self(wallet);
        for (int i = 0; i < amount; ++i) {
            co_await wm::WaitForSeconds{interval};
            glm::vec3 from = start + collectedPositionOffset;
            if (runSpread != 0) from += Scatter(runSpread);
            wm::GameObject* icon = pool.Take(from);
            if (!icon) continue;
            // One icon's share of the shown balance, with the spend sound when it is due.
            auto step = [self, state, per, v, target, scale](bool atIconStart) {
                self->ShowCount(state->Step(-per));
                if (T::SpendFeedbackDue(*v, atIconStart))
                    static_cast<IconWallet*>(self.get())->Feedback(self->coins_subtract, 0.8f, target, scale);
                ++*v;
            };
            auto started = [self, atStart, v, onStartUpdate, step] {
                if (!self) return;
                if (atStart) step(true);
                if (onStartUpdate) onStartUpdate(*v);
            };
            auto landed = [self, state, atLanding, v, onCompleteUpdate, onComplete, step] {
                if (!self) return;
                if (atLanding) {
                    step(false);
                    if (self->pool.AllIdle()) {
                        self->ShowCount(state->to);
                        self->EndSpend();
                        if (onComplete) onComplete();
                    }
                }
                if (onCompleteUpdate) onCompleteUpdate(*v);
            };
            pool.Fly(icon, to, wm::Random::Range(minAnimDuration, maxAnimDuration), 0, easeType, started, landed);
        }
    }

    // The clip at `volume` and a spring pulse of `pulse` back to `scale`.
    void Feedback(const std::shared_ptr<const wm::AudioClip>& sound, float volume, const wm::Ref<wm::Transform>& pulse,
                  glm::vec3 scale) {
        if (audioSource && sound) audioSource->PlayOneShot(sound, volume);
        if (pulse) MyUtils::PlaySpringEffectAnim(*pulse, scale);
    }

private:
    int count_ = 0;
};
