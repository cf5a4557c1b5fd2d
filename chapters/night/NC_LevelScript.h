#pragma once
// What the night's level scripts share: the staging when their level object is shown (once
// after the scene loaded, and each time), the level's extra props loaded by path, and short
// ways to the manager, the holder, the baby and the sounds.

#include <cstddef>
#include <string>

#include "engine/core/MonoBehaviour.h"

class NC_Baby;
class NC_LevelManager;
class NC_ReferenceManager;
class SoundManager_Main;

class NC_LevelScript : public wm::MonoBehaviour {
    WM_COMPONENT(NC_LevelScript, wm::MonoBehaviour)
public:
    static constexpr float kLoadDelay = 1;
    static inline const std::string levelData = "LevelProbs_";

    static void BindMethods(wm::MethodTable& t);
    void OnEnable() override;

    wm::Ref<wm::GameObject> levelProbs;

    // The end listener of a step whose handler ends it itself: the step then stays open for it.
    void OnStepEnd() {}
    virtual void OnLevelInit() {}
    virtual void OnLevelSkip() {}
    // The level's props, one second later.
    void LoadLevelData() { Invoke("LoadLevelDataNow", kLoadDelay); }
    void LoadLevelDataNow();

protected:
    virtual void OnFirstShow() {}
    virtual void OnEveryShow() {}

    static NC_LevelManager* Manager();
    static NC_ReferenceManager* Refs();
    static NC_Baby* Baby();
    static SoundManager_Main* Sounds();
    static void Cover(bool up);
    static void BabyCry(bool val);
    // A material value of the object's renderer (the diaper's and plate's "_Blend").
    static void SetBlend(wm::GameObject* object, float value);
    static void ShowChild(wm::GameObject* object, int index, bool shown);
    static void SetCollider(wm::GameObject* object, bool enabled);
    static void SetOpen(wm::GameObject* object, bool open);
    // The wardrobe door of the holder closes, and the door beside it (child 3 of its parent).
    static void CloseWardrobe();
    // The later levels' opening: the baby dressed, asleep under its blanket.
    static void SleepingBaby();
    // A one-shot clip of the night's sounds at the player.
    static void PlayClip(size_t clip, float volume);

private:
    bool shown_ = false;
};
