#pragma once
// The throw game's slow-motion settings. The game plays at normal speed throughout: the
// explosions' slow-down call changes nothing and the slow motion itself has no caller.

#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class TimeManager : public Singleten<TimeManager> {
    WM_COMPONENT_NAMED(TimeManager, Singleten<TimeManager>, "TimeManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float slowDownFactor = 0.05f;
    float slowDownLength = 2;
    bool normalize = false;

    void SLowDown(float delay);
    void slow();
};

}  // namespace ThrowGame
