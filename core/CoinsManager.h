#pragma once
// The level-complete screen's coin payout: settles and saves the reward when the payout
// starts, then flies the icons that count the screen's counter up, and runs the 2x offer.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/IconFlight.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class CoinsManager : public wm::MonoBehaviour {
    WM_COMPONENT(CoinsManager, wm::MonoBehaviour)
public:
    using Call = std::function<void()>;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> coinUIText;
    wm::Ref<wm::GameObject> animatedCoinPrefab;
    std::vector<wm::Ref<wm::Transform>> targets;
    wm::Ref<wm::GameObject> blocker;
    int maxCoins = 40;
    wm::Ref<wm::GameObject> btn_2x_coins;
    float minAnimDuration = 0.5f, maxAnimDuration = 0.9f;
    wm::Ease easeType = wm::Ease::OutQuad;
    float spread = 0;
    glm::vec3 targetPosition{0}, offset{0};
    std::vector<wm::Ref<wm::Transform>> coin_collect_positions;
    wm::Ref<wm::GameObject> coin_btns, level_complete_buttons;
    wm::Ref<wm::AudioSource> sound_source;
    std::shared_ptr<const wm::AudioClip> clip;
    Call onAnimCompleteEvent;
    wm::Ref<wm::GameObject> current_coins_layout;
    IconFlight pool;

    int Coins() const { return _c; }
    void SetCoins(int value);

    void EnableCoinsView();
    void OnCoinsCollected(int val, Call onComplete);
    void OnCoinsCollected(int val);
    void OnRewarding2XCoins(wm::Ref<wm::GameObject> c_layout, Call onCoinsCollected);
    void Give2xCoins();
    void On2xGiven();
    void On2xSkiped();
    // A 2x ad is showing or has paid: the screen's other payouts are refused.
    bool is2xPending = false;
    void AddCoins(glm::vec3 start, int amount, int target_id);
    void PrepareCoins();

    // What a payout of `icons` requested icons pays: every second icon, at the value the
    // blackboard gives when the payout starts.
    static int PayoutOf(int icons);

    void Awake() override;
    void Start() override;

private:
    void EndOfPayout();
    void Set2xInteractable(bool value);

    int _c = 0;
};
