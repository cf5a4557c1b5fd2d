#pragma once
// What every chapter controller has from its first line: the scene singleton, registered as
// the running chapter (its `kRunningChapter`), the use-ray subscription with its record of
// hits, and the progress loop of a wash. Templated on the
// chapter's class so each keeps its own instance, statics and names.

#include <functional>
#include <utility>

#include "core/RunningChapter.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "player/FPSPlayer.h"

template <class C>
class ChapterBase : public Singleton<C> {
    WM_TEMPLATE_COMPONENT(ChapterBase, Singleton<C>)
public:
    // A chapter's own Start calls this first: the use-ray reaches its onItemHit from then on.
    void Start() override {
        Singleton<C>::Start();
        hitSubscription_ = FPSPlayer::OnHitUsableItem.Subscribe([this](wm::Collider* hit) { Self().onItemHit(hit); }, this);
    }
    void OnAwake() override { RunningChapter::Register(&Self(), C::kRunningChapter); }
    void OnDestroy() override {
        RunningChapter::Unregister(this);
        FPSPlayer::OnHitUsableItem.Unsubscribe(hitSubscription_);
    }

    // The use-ray's hit, every frame it rests on a usable object; a chapter that picks the use
    // button's icon hides this and records the hit through it first.
    void onItemHit(wm::Collider* hit) {
        ++itemHits;
        lastItemHit = hit;
    }

    // The progress loop of a wash: onUpdate every frame while not paused, onComplete once.
    void ShowWasingProgress(std::function<void(float)> onProgressUpdate, std::function<void(float)> onProgressComplete) {
        onWashUpdate_ = std::move(onProgressUpdate);
        onWashComplete_ = std::move(onProgressComplete);
        washLoop_ = true;
    }

    int itemHits = 0;  // use-ray hits heard, directly and through the player's event
    wm::Ref<wm::Collider> lastItemHit;

protected:
    ChapterBase() = default;

    // One frame of the wash's loop, from the chapter's Update: the chapter's SetProgress
    // fills its `progress` while its `isPaused` is false; past 1 the loop completes.
    void ProgressUpdate() {
        C& c = Self();
        if (!washLoop_ || c.isPaused) return;
        if (c.progress < 1) {
            c.SetProgress();
            if (onWashUpdate_) onWashUpdate_(c.progress);
            return;
        }
        washLoop_ = false;
        onWashUpdate_ = nullptr;
        // The callback may start the next wash: it runs on what was installed for this one.
        if (auto done = std::exchange(onWashComplete_, nullptr)) done(c.progress);
    }

    // A wash cut short (the level reset, a retry, a skip) drops its callbacks: it never
    // completes in the next level.
    void CancelWash() {
        washLoop_ = false;
        onWashUpdate_ = nullptr;
        onWashComplete_ = nullptr;
    }

    C& Self() { return static_cast<C&>(*this); }
    const C& Self() const { return static_cast<const C&>(*this); }

private:
    int hitSubscription_ = 0;
    bool washLoop_ = false;  // a wash's loop is filling
    std::function<void(float)> onWashUpdate_, onWashComplete_;
};
