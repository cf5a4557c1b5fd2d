#pragma once
// The bar of the level-complete screen that shows how far the player has come in the story
// plan: one cell per level with the plan's badge at its end. The finished level's cell
// fills, its number pops, the next cell lights up, and the last cell unlocks the badge.

#include <memory>
#include <string>
#include <vector>

#include "core/FillBarCell.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"

class StoryLevelBar : public wm::MonoBehaviour {
    WM_COMPONENT(StoryLevelBar, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<FillBarCell> barCells;  // the last one is the plan's final cell
    wm::Ref<wm::GameObject> bar;
    float itemWidth = 0;
    int slitemsCount = 0;
    std::vector<int> selectedItemsIndexes;  // bar position -> cell index
    std::string filledCellLineSprite;
    wm::EventList onStartProgress, onCompleteProgress;
    int type = 0;  // 0: short bar; 1: scrolling ten-cell bar
    wm::Ref<wm::AudioSource> audioSource;
    std::shared_ptr<const wm::AudioClip> progressSound, progressEndSound;
    wm::Ref<wm::Image> lockedBadge, unlockedBadge;

    static constexpr float kBarWidth = 1004, kMaxItemWidth = 201, kWideItemWidth = 200.8f, kCellHeight = 47;

    void Start() override;
    void SetupList(int currentBar);
    void SetupBadeges();
    void ShowCurrentCellFillProgress(int currentBar);
    void ShowFirsCellProgress() { ShowCurrentCellFillProgress(0); }
    void SetupBars();
    void PlayProgressSound();
    void PlayProgressEndSound();

    // The levels of the current story plan; 0 without a game manager or such a plan.
    static int CurrentPlanLength();
    // Where the bar starts for the blackboard's plan and position.
    static int StartPosition();

private:
    bool InUse(int cell) const;
    void ShowMarkers(int currentBar, int cell);
    void ShowMarker(int cell);
    void SetUpShortBar();
    void OnCellFilled(int position);
    void OnCellPunched(int position);
};
