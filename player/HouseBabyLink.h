#pragma once
// Stand-in for the house controller's members the baby reads and writes (the crawl flag, the
// level's completion and pause, the held baby item, the map point), until the controller
// carries them itself; the baby reaches the controller only through here.

#include <glm/vec3.hpp>

class ReferenceManager;

class HouseBabyLink {
public:
    static inline bool is_baby_crawling = false;
    static inline bool is_current_level_completed = false;
    static inline bool isPaused = false;
    static inline bool HasBabyItem = false;
    // Where the mini-map marker was last sent, and how often.
    static inline glm::vec3 mapPoint{0};
    static inline int mapPointMoves = 0;

    static ReferenceManager* House();
    // The house controller's level type, -1 without a house controller.
    static int CurrentLevel();
    static void SetMapPoint(float x, float y, float z);
    static void Reset();
};
