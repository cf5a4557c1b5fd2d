#pragma once
// The race scene's reference to its controller, for the rivals' rank labels.

#include "core/Singleton.h"

namespace WaterSlide {

class GameController;

class GameRefs : public Singleton<GameRefs> {
    WM_COMPONENT_NAMED(GameRefs, Singleton<GameRefs>, "WaterSlide.GameRefs")
public:
    void visit(wm::FieldVisitor& v) override;
    wm::Ref<GameController> gameController;
};

}  // namespace WaterSlide
