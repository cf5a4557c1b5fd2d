#pragma once
// The slide's level list: the level's objects by number, and the number of the level to play,
// read from "LevelNumber" when the scene starts.

#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace WaterSlide {

struct LevelData {
    wm::Ref<wm::GameObject> LevelPrefabs;
    void visit(wm::FieldVisitor& v);
};

class LevelController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(LevelController, wm::MonoBehaviour, "WaterSlide.LevelController")
public:
    static inline wm::Ref<LevelController> instance;
    static inline int currentLoadedLevel = 0;

    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    std::vector<LevelData> levelDataInstance;
    wm::Ref<wm::GameObject> levelGameObject;
};

}  // namespace WaterSlide
