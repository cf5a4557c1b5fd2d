#pragma once
// The key wallet: shows the key balance and flies key icons for every key movement. As in
// the coin wallet, a run's amount is settled and saved when it starts.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/CoinParams.h"
#include "core/IconFlight.h"
#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

class KeysManager : public Singleton<KeysManager> {
    WM_COMPONENT(KeysManager, Singleton<KeysManager>)
public:
    using Call = std::function<void()>;
    using CountCall = std::function<void(int)>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> coinUIText;
    wm::Ref<wm::GameObject> animatedCoinPrefab;
    std::vector<wm::Ref<wm::Transform>> targets;
    int maxCoins = 10;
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
    wm::Ref<wm::Transform> screenCameratoScreenSpace;
    int modMultiplier = 10;
    IconFlight pool;

    int Keys() const { return _c; }
    void SetKeys(int value);

    void SetupManagerSettings(int c_multiplyer, bool is_adding_c, bool is_start_callback, bool is_end_callback);
    void SetCoinParams(const CoinParams& myParams);
    void AddCoins(int keysAmount, glm::vec3 start, int amount, glm::vec3 runOffset, wm::Transform* target,
                  bool start_enabled, bool end_enabled, Call onStart, Call onComplete);
    // The spend as a timed sequence for the caller to start; `price` (when 0 or more) is the
    // exact amount taken, else icons × multiplier per enabled handler.
    wm::Coroutine SubtractKeys(glm::vec3 start, wm::Ref<wm::Transform> target, int amount, float runSpread,
                               float interval, glm::vec3 collectedPositionOffset, CountCall onStartUpdate,
                               CountCall onCompleteUpdate, Call onComplete, int price = -1);
    void OnCoinsCollected(int val);
    void OnCoinsCollected(int val, int coin_multiplier);
    void OnCollected() { OnCoinsCollected(1); }
    void OnRewarding2XCoins();
    void OnCoinsAlertYes();
    void EnableInterAction();
    void EnableCoinsView() {}
    void OnDOStart() {}

    void Start() override;
    void OnEnable() override;
    static void Reset();

private:
    wm::Coroutine CreditRun(glm::vec3 start, int amount, IconRun run, Call onStart, Call onEnd);
    void RunByIndex(int val, int icons, int targetIndex);
    static void Settle(int balance);
    // The clip at 0.8 and a spring pulse of `pulse` back to `scale`.
    void Feedback(const std::shared_ptr<const wm::AudioClip>& sound, const wm::Ref<wm::Transform>& pulse,
                  glm::vec3 scale);

    int _c = 0;
    wm::CoroutineId keyRun = 0;
};
