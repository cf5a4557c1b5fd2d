/*
 * Declares the component that owns the runner's working counts, with the scene objects it shows
 * them through. Changes should go through the increase and decrease methods, which update member,
 * saved value and text together.
 */
#pragma once
// The runner's coin and key counters, the bonus-level label and the level start's reset of
// the run's saved values.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

namespace RunnerGame {

class CurrencyUI : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CurrencyUI, wm::MonoBehaviour, "RunnerGame.CurrencyUI")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> currencyText;
    wm::Ref<wm::Transform> goldImage;
    wm::Ref<wm::GameObject> goldPrefab, bonusLevelText;
    // In order of use the label visits the first target point, the start point, then the second
    // target point.
    wm::Ref<wm::Transform> bonusTargetPoint, bonusTargetPoint2, bonusStartPoint;
    // Loaded by `Start`; writing it directly changes neither the saved value nor the text.
    int currencyAmount = 0;
    wm::Ref<wm::Text> keyText;
    wm::Ref<wm::Transform> keyImage;
    wm::Ref<wm::GameObject> keyPrefab;
    int keyAmount = 0;

    void Start() override;
    void SetCurrencyText();
    void SetKeyText();
    void ResetData();
    void SetupChating();
    void ShowBonusLevelLabel();
    // The delay is in seconds, and the tap-to-play panel follows 0.5 s after it.
    void HideBonusLevelLabel(float delay);
    void HideBonusLevelLabel2(float delay);
    void IncreaseGoldAmount();
    void IncreaseKeyAmount();
    bool DecreaseGoldAmount();
    bool DecreaseKeyAmount();

private:
    void ShowTapToPlay();
};

}  // namespace RunnerGame
