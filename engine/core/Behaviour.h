#pragma once
// A component that can be switched on and off.

#include "engine/core/Component.h"

namespace wm {

class Behaviour : public Component {
    WM_COMPONENT(Behaviour, Component)
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

protected:
    bool WantsEnableCalls() const override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace wm
