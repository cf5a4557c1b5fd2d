#pragma once
// The running mother's animations: first and second run, dance and idle, by trigger.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class MainPlayerAnimationController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MainPlayerAnimationController, wm::MonoBehaviour, "RunnerGame.MainPlayerAnimationController")
public:
    void Start() override;
    void SetRun1();
    void SetRun2();
    void SetDance();
    void SetIdle();
    // The trigger set last ("Run1", "Run22", "Dance", "Idle"), or empty before the start.
    const std::string& current() const { return current_; }

private:
    void Trigger(const char* name);
    wm::Animator* animator();
    wm::Ref<wm::Animator> animator_;
    std::string current_;
};

}  // namespace RunnerGame
