#pragma once
// Stand-in of the night level manager: the hand-event targets, which record what reached them.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

class NC_LevelManager : public Singleton<NC_LevelManager> {
    WM_COMPONENT(NC_LevelManager, Singleton<NC_LevelManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnThrowObject();
    void OnAnimationEvent(int id);

    static inline int max_completed_level = 0;  // the level buttons' mark
    std::vector<std::string> heard;  // the hand events that reached it, in order
};
