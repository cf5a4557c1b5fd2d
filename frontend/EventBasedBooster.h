#pragma once
// A booster that appears on request and stays active once touched.

#include <string>

#include "frontend/BaseBooster.h"

class EventBasedBooster : public BaseBooster {
    WM_COMPONENT(EventBasedBooster, BaseBooster)
public:
    void visit(wm::FieldVisitor& v) override {
        BaseBooster::visit(v);
        v.field("eventName", eventName);
    }

    std::string eventName;

    void Start() override {
        boosterType = BoosterType::EventBased;
        BaseBooster::Start();
    }
    void HandleEventTrigger(BoosterType type) {
        if (type == BoosterType::EventBased) ActivateBooster();
    }
};
