#pragma once
// The key wallet: shows the key balance and flies key icons for every key movement. As in
// the coin wallet, a run's amount is settled and saved when it starts.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/IconWallet.h"

class KeysManager : public IconWallet<KeysManager> {
    WM_COMPONENT(KeysManager, IconWallet<KeysManager>)
public:
    using Call = std::function<void()>;
    using CountCall = std::function<void(int)>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    KeysManager() { maxCoins = 10; }

    wm::Ref<wm::Transform> screenCameratoScreenSpace;
    int modMultiplier = 10;

    int Keys() const { return count(); }
    void SetKeys(int value) { ShowCount(value); }

    void AddCoins(int keysAmount, glm::vec3 start, int amount, glm::vec3 runOffset, wm::Transform* target,
                  bool start_enabled, bool end_enabled, Call onStart, Call onComplete);
    // The spend as a timed sequence for the caller to start; `price` (when 0 or more) is the
    // exact amount taken, else icons × multiplier per enabled handler.
    // A spend already saved (with what it bought): `amount` icons fly from `from` to
    // `target`, taking the shown balance from `shownFrom` down to the saved total; nothing
    // is written.
    void FlySavedSpend(wm::Transform* from, int amount, wm::Transform* target, int shownFrom, Call onComplete);
    wm::Coroutine SubtractKeys(glm::vec3 start, wm::Ref<wm::Transform> target, int amount, float runSpread,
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
    static bool SpendFeedbackDue(int, bool) { return true; }
    void EndSpend();
    wm::Coroutine CreditRun(glm::vec3 start, int amount, IconRun run, Call onStart, Call onEnd);
    void RunByIndex(int val, int icons, int targetIndex);
    static void Settle(int balance);
    // The key sounds play at 0.8.
    void Feedback(const std::shared_ptr<const wm::AudioClip>& sound, const wm::Ref<wm::Transform>& pulse,
                  glm::vec3 scale) {
        IconWallet::Feedback(sound, 0.8f, pulse, scale);
    }
    wm::CoroutineId keyRun = 0;
};
