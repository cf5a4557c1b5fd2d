#pragma once
// What core asks of the menus and screens above it; each front-end class sets its own
// calls at start-up, so core never includes the front end.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "core/Hook.h"
#include "engine/core/Event.h"

namespace wm {
class GameObject;
class Sprite;
}  // namespace wm

struct FrontendCalls {
    using Call = std::function<void()>;

    // The home menu.
    static inline Hook<bool()> InHomeMenu;
    static inline Hook<void()> ShowPlayGameTutorial;
    static inline Hook<wm::Event<>*()> ChapterUnlocked;
    static inline Hook<void(wm::GameObject*, int)> PressMiniGame;  // the mini-game panel on the object
    // The coin store.
    static inline Hook<void()> CalculateStoreItems;
    static inline Hook<void()> SaveStore;
    // The level-complete screen.
    static inline Hook<void(int, float, Call, Call, Call, Call)> ShowCompleteDialog;
    static inline Hook<bool()> OffersNextButtons;  // a screen is up and keeps its buttons
    static inline Hook<void()> HideThumbHands;
    static inline Hook<std::shared_ptr<wm::Sprite>()> NextBadgeLock;
    static inline Hook<std::shared_ptr<wm::Sprite>()> NextBadgeUnlocked;
    // Badges and the quiz.
    static inline Hook<void(wm::GameObject*)> RefreshBadgeDetails;  // the handler on the object
    static inline Hook<void(wm::GameObject*, int)> StartQuiz;        // the quiz on the object
    // The task checklist.
    static inline Hook<void()> SetTaskCompletedIncrementedly;
    static inline Hook<void()> SetLasTaskCompleted;
    // Rating and the store page.
    static inline Hook<void()> RateUs;
    static inline Hook<void()> MoreGames;
    // The splash scene's year picker: the centred entry's text, absent without one.
    static inline Hook<std::optional<std::string>()> PickedYear;
    // The safe area's anchors (min, max), raised when the screen's safe area is marked.
    static inline Hook<wm::Event<glm::vec2, glm::vec2>*()> SafeAreaMarked;
};
