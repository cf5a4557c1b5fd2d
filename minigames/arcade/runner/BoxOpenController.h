#pragma once
// The mystery box of the runner's finish panel and of a box bought in the reward store: the
// key row, the cover that shows the keys missing, the ad that completes it, the grant and the
// opening. BoxOpenController.cpp holds the decision and the key row, BoxOpenController_open.cpp
// the opening and the items.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class StorePanel;

namespace RunnerGame {

class BoxOpenController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(BoxOpenController, wm::MonoBehaviour, "RunnerGame.BoxOpenController")
public:
    enum class Flow { KeyRow, NoBox, StoreOpening, Nothing };

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> box, boxAnimated, item1, item2, item3, boxPanelHolder;
    int itemsCount = 3;
    wm::Ref<wm::GameObject> keysParent, boxDummy;
    wm::Ref<wm::Image> boxProgressOverlayDummy;
    wm::Ref<wm::GameObject> boxProgressPanel;
    int totalKeysCount = 5;
    int totalKeysCollected = 0;
    float fillpercent = 0;
    wm::Ref<wm::Button> btnClaim, btnOpen, btnGetKeyReward;
    float progressStartValue = 1;
    wm::Ref<wm::GameObject> coinsUI, keysUI;
    wm::Ref<wm::AudioSource> audioSource;
    std::vector<std::shared_ptr<const wm::AudioClip>> clips;

    // Which way an opening goes, by the store's state and whether the runner is running.
    static Flow Decide(bool rewardsUnlocked, bool storeBoxPending, bool runner);

    void OnEnable() override;
    void StartFillProgress();
    void EnableButtons();
    void WatchAdToGetKeys();
    void ResumeProgress();
    void OnBtnOpenBox();
    void CombineKeys(float delay);
    void BoxAnimEndEvent(int value);
    void PlayBoxMove();
    void SetImages();
    void OnButtonClaim();
    void PlayBoxOpenSound();
    void PlayItemPlacementSound() {}
    // The sprite of a reward picture named in a saved record, or none for an unsafe name.
    static std::string RewardSprite(const std::string& storeImage);

private:
    void KeyRow();
    void NoBox();
    void StoreOpening();
    void DrawKeyRow();
    void ShowClaim();
    void ShowAdGroup(bool shown);
    static void ShowButton(const wm::Ref<wm::Button>& b, bool shown);
    // The reward store when its saved list holds every reward the box names, else null.
    static StorePanel* UsableStore();
};

}  // namespace RunnerGame
