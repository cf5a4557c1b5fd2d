#pragma once
// One animated blend shape of a chat character's face (the lips or the eyes): its shape,
// the curve of one cycle, and how many cycles play, how strong and how far apart.

#include "engine/core/FieldVisitor.h"
#include "engine/tween/Curve.h"

struct BlendShapeData {
    int BlendShapeId = 0;
    wm::Curve BlendShapeBehaviour;
    float TimeToComplete = 1;
    float CurrenyTime = 0;  // the cycle's progress, 0..1
    float WaitDurration = 0;
    bool CanLoop = true;
    int frequency = 0;  // cycles left; above 0 the shape stops after them
    float min_interval = 0, max_interval = 0;
    float min_amp = 1, max_amp = 1;
    float speed = 1;

    void visit(wm::FieldVisitor& v) {
        v.field("BlendShapeId", BlendShapeId);
        v.field("BlendShapeBehaviour", BlendShapeBehaviour);
        v.field("TimeToComplete", TimeToComplete);
        v.field("CanLoop", CanLoop);
        v.field("frequency", frequency);
        v.field("min_interval", min_interval);
        v.field("max_interval", max_interval);
        v.field("min_amp", min_amp);
        v.field("max_amp", max_amp);
        v.field("speed", speed);
    }
};
