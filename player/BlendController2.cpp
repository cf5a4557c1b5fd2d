/*
 * Animates lips and eyes with one coroutine per blend shape, each stepping a weight along a curve
 * and then pausing for a random time. PlayTalkAnim restarts both, and StopTalking and StopBlinking
 * end one each. Progress and remaining cycles live in the shape's record, while the strength val
 * is common to both routines.
 */
#include "player/BlendController2.h"

#include <algorithm>

#include "core/MyUtils.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(BlendController2)

void BlendController2::visit(wm::FieldVisitor& v) {
    v.field("_Skin", _Skin);
    v.field("blendshapedata", blendshapedata);
}

void BlendController2::PlayTalkAnim() {
    // Two routines on one shape would both advance its progress, so the old ones end first.
    if (EyesRoutine) StopCoroutine(EyesRoutine);
    if (lips_routine) StopCoroutine(lips_routine);
    EyesRoutine = lips_routine = 0;
    if (blendshapedata.size() > kEyes) EyesRoutine = StartCoroutine(MakeEyeBlink(kEyes));
    if (blendshapedata.size() > kLips) lips_routine = StartCoroutine(MakeEyeBlink(kLips));
}

void BlendController2::StopTalking() { Stop(lips_routine, kLips); }
void BlendController2::StopBlinking() { Stop(EyesRoutine, kEyes); }

void BlendController2::StartEyeBlinking() {
    if (EyesRoutine) StopCoroutine(EyesRoutine);
    EyesRoutine = 0;
}

void BlendController2::Stop(wm::CoroutineId& routine, size_t shape) {
    if (routine) StopCoroutine(routine);
    routine = 0;
    // A routine stopped in mid-cycle would leave the face at its last weight.
    if (shape < blendshapedata.size()) SetWeight(blendshapedata[shape], 0);
}

void BlendController2::SetWeight(const BlendShapeData& d, float weight) {
    if (_Skin && d.BlendShapeId >= 0 && d.BlendShapeId < _Skin->blendShapeCount())
        _Skin->SetBlendShapeWeight(d.BlendShapeId, weight);
}

// The routine keeps a reference into blendshapedata across its waits, so the vector must not be
// resized while it runs.
wm::Coroutine BlendController2::MakeEyeBlink(size_t shape) {
    // The cycle count lives in the record, so a shape with cycles plays them once per copy.
    BlendShapeData& d = blendshapedata[shape];
    if (d.frequency > 0) d.CanLoop = false;
    d.CurrenyTime = 0;
    if (!d.CanLoop && d.frequency <= 0) co_return;
    val = MyUtils::GenerateRandomId(d.min_amp, d.max_amp);
    while (true) {
        while (d.CurrenyTime <= 1) {
            // With TimeToComplete 2, speed 1 and a frame of 0.02 s, progress grows by 0.01. A
            // duration of zero or less adds 2, which ends the cycle after one step.
            d.CurrenyTime += d.TimeToComplete > 0 ? wm::Time::deltaTime() * d.speed / d.TimeToComplete : 2;
            // Curve value times strength is held to 0..1 and then made a percentage: 0.5 * 1.5
            // gives a weight of 75.
            SetWeight(d, 100 * std::clamp(d.BlendShapeBehaviour.Evaluate(d.CurrenyTime) * val, 0.0f, 1.0f));
            co_await wm::NextFrame{};
        }
        d.WaitDurration = MyUtils::GenerateRandomId(d.min_interval, d.max_interval);
        co_await wm::WaitForSeconds{d.WaitDurration};
        d.CurrenyTime = 0;
        if (!d.CanLoop) --d.frequency;
        if (!d.CanLoop && d.frequency <= 0) co_return;
        val = MyUtils::GenerateRandomId(d.min_amp, d.max_amp);
    }
}
