#pragma once
// One cot of the cots game: its baby asks once for one thing of its list, shows a bubble and
// cries; the cot's zone brings the thing and the baby is served for good.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"
#include "minigames/arcade/stacking/CotItem.h"

namespace DiaperGame {

class StackInputCot;

class CotManager : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CotManager, wm::MonoBehaviour, "DiaperGame.CotManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void SetupCurrentItem();
    // Moves the current request to the end of the list and draws among the entries before
    // the last one.
    int GenerateNextCotItem(int currentItemId);
    void OnItemDrop();
    void ShowAlertMsg();
    void HideAlertMsg();
    void PlayerCotParticles();
    void PlayHappySound();
    void OnCompleteLevel();

    CotItem cotItem;
    std::vector<CotItem> totalCotItems;
    int currentItemId = -1;
    wm::Ref<wm::GameObject> babyInCot, itemPop, cotParticles;
    bool isServed = false;
    wm::Ref<wm::AudioSource> audioSource;
    std::shared_ptr<const wm::AudioClip> happclip;
    wm::Ref<wm::Text> alertTxt;
    // Raised once, when the last cot is served.
    static inline wm::Event<> OnLevelComplete;

private:
    StackInputCot* Zone() const;
    int subscription_ = 0;
};

}  // namespace DiaperGame
