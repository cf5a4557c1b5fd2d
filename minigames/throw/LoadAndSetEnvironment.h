#pragma once
// On a level object: its environment's name, and the count of the opponents it starts with.

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class LoadAndSetEnvironment : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(LoadAndSetEnvironment, wm::MonoBehaviour, "LoadAndSetEnvironment")
public:
    void visit(wm::FieldVisitor& v) override { v.field("EnvName", EnvName); }

    std::string EnvName;

    void Start() override;
};

}  // namespace ThrowGame
