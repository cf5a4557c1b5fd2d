// ChapterFlow: the coin store and the mini-game challenges opened over a running level.
// Included by ChapterFlow.ipp.

#include <string>

#include "frontend/StorePanel.h"
#include "player/UIManager.h"
#include "services/AnalyticsManager.h"

namespace chapter_flow_store {
constexpr float kStoreFarPlane = 5;  // the level behind the store needs no depth
}  // namespace chapter_flow_store

template <class C>
void ChapterFlow<C>::ListenToStore() {
    // Whatever this chapter subscribed before, its own enable's included, goes: one save, one redraw.
    StorePanel::OnCoinsGiven.UnsubscribeOwner(this);
    StorePanel::OnCoinsGiven.Subscribe([this] { this->Self().OnCoinsCollected(); }, this);
    // One slot: the store's close reaches this chapter, and nothing once it is gone.
    StoreManager::OnCloseEvent = [self = wm::Ref<C>(&this->Self())] {
        if (self) self->OnCloseStore();
    };
}

template <class C>
void ChapterFlow<C>::OnStoreButtonClick() {
    ListenToStore();
    C& c = this->Self();
    c.showPauseDialog = false;
    OnButtonPause();
    // A finished level does not pause, and its screen must not be resumed under it.
    pausedForStore_ = c.isPaused;
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(chapter_flow_store::kStoreFarPlane);
    game->ShowStoreCanvas(true, false);
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->DesignEvents("Chapter" + std::to_string(VariableConstants::CURRENT_STORY_LEVEL + 1) + ":Shop");
}

template <class C>
void ChapterFlow<C>::OnStoreRewardButtonClick() {
    ListenToStore();
    C& c = this->Self();
    c.showPauseDialog = false;
    OnButtonPause();
    StoreManager* game = StoreManager::Instance();
    if (!game) return;
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(chapter_flow_store::kStoreFarPlane);
    // Held by reference: a Back after this chapter is gone resumes nothing.
    game->ShowEventsPanel([self = wm::Ref<C>(&c), paused = c.isPaused] {
        if constexpr (requires { self->OnEventsPanelClosed(); })
            if (self) self->OnEventsPanelClosed();
        if (!self || !paused || !UIManager::Instance()) return;
        self->showPauseDialog = false;
        self->OnButtonResume();
    });
}

template <class C>
void ChapterFlow<C>::OnCloseStore() {
    // Only a store opened over this level resumes it: other screens raise the same close.
    if (!std::exchange(pausedForStore_, false)) return;
    C& c = this->Self();
    c.showPauseDialog = false;
    OnButtonResume();
    if (auto* ui = UIManager::Instance()) ui->ChangeCameraFarValue(UIManager::previous_cam_far_val);
}

template <class C>
void ChapterFlow<C>::OncurrencyPoped() {
    C& c = this->Self();
    c.showPauseDialog = false;
    OnButtonPause();
    // A finished level does not pause, and its screen must not be resumed under it.
    pausedForStore_ = c.isPaused;
}
