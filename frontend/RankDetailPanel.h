#pragma once
// The rank panel's own object: its Back button, and a scene event when it shows.

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"

class RankDetailPanel : public wm::MonoBehaviour {
    WM_COMPONENT(RankDetailPanel, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("OnEnableEvent", OnEnableEvent); }

    wm::EventList OnEnableEvent;

    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnBackPresssed();
    void DisableThisObject();
    void DestroyThis();
};
