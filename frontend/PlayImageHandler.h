#pragma once
// The mini-game Play button's face: with the key price, unless a link already paid the way in.

#include <string>

#include "engine/core/MonoBehaviour.h"

class PlayImageHandler : public wm::MonoBehaviour {
    WM_COMPONENT(PlayImageHandler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    std::string withKeys, withoutKeys;  // sprites

    void OnEnable() override;
};
