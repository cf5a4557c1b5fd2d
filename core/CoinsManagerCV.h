#pragma once
// The coin wallet of the menu and store: shows the balance and flies coin icons for every
// coin movement outside the level-complete screen. The amount of a run is settled and saved
// when the run starts; the icons only move the number on screen.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/IconWallet.h"

class CoinsManagerCV : public IconWallet<CoinsManagerCV> {
    WM_COMPONENT(CoinsManagerCV, IconWallet<CoinsManagerCV>)
public:
    using Call = std::function<void()>;
    using CountCall = std::function<void(int)>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float spread2 = 0;

    int Coins() const { return count(); }
    void SetCoins(int value) { ShowCount(value); }

    void AddCoins(wm::Transform* collectedCoinPosition, int amount, glm::vec3 runOffset, wm::Transform* target,
                  bool start_enabled, bool end_enabled, Call onStart, Call onComplete);
    // A spend already saved (with what it bought): `amount` icons fly from
    // `collectedCoinPosition` to `target` under the run settings, taking the shown balance
    // from `shownFrom` down to the saved total; nothing is written.
    void FlySavedSpend(wm::Transform* collectedCoinPosition, int amount, wm::Transform* target, int shownFrom,
                       Call onComplete);
    void AddCoinsNew(wm::Transform* collectedCoinPosition, int amount, glm::vec3 offset1, wm::Transform* targetPos,
                     Call onStartAnimation, Call onCompleteAnimation);
    // The spend as a timed sequence for the caller to start; `price` (when 0 or more) is the
    // exact amount taken, else icons × multiplier per enabled handler.
    wm::Coroutine SubtractCoins(glm::vec3 start, wm::Ref<wm::Transform> target, int amount, float runSpread,
                                float interval, glm::vec3 collectedPositionOffset, CountCall onStartUpdate,
                                CountCall onCompleteUpdate, Call onComplete, int price = -1);
    void OnCoinsCollected(int val);
    using IconWallet::OnCoinsCollected;
    void OnCollected() { OnCoinsCollected(1); }
    void OnRewarding2XCoins();
    void OnCoinsAlertYes();
    void EnableInterAction();
    void EnableCoinsView() {}
    void OnDOStart() {}

    void OnEnable() override;

private:
    friend class IconWallet;
    static int SavedBalance();
    static void SaveBalance(int balance);
    glm::vec3 SpendDestination(const wm::Ref<wm::Transform>& target) const;
    static bool SpendFeedbackDue(int icon, bool atStart);
    void EndSpend();
    void Fly(wm::Transform* collectedCoinPosition, int amount, wm::Transform* target, IconRun run, Call onStart,
             Call onEnd);
    wm::Coroutine GeneralRun(glm::vec3 start, int amount, IconRun run, wm::Ref<wm::Transform> pulse, Call onStart,
                             Call onEnd);
    wm::Transform* CounterPulse() const;
    void RunByIndex(int val, int icons, int targetIndex);
    void EndOfRun();
    static void Settle(int balance);
    int Delta(int icons, bool atStart, bool atLanding) const;

    wm::CoroutineId generalRun = 0;
};
