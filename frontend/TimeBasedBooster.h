#pragma once
// A booster that lasts its timer once touched.

#include "frontend/BaseBooster.h"

class TimeBasedBooster : public BaseBooster {
    WM_COMPONENT(TimeBasedBooster, BaseBooster)
public:
    void Start() override {
        boosterType = BoosterType::TimeBased;
        BaseBooster::Start();
    }
};
