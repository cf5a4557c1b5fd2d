#pragma once
// Moves a chat character's lips and eyes through blend-shape cycles while it talks.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/BlendShapeData.h"

class BlendController2 : public wm::MonoBehaviour {
    WM_COMPONENT(BlendController2, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    static constexpr size_t kLips = 0, kEyes = 1;

    wm::CoroutineId EyesRoutine = 0, lips_routine = 0;
    wm::Ref<wm::SkinnedMeshRenderer> _Skin;
    std::vector<BlendShapeData> blendshapedata;  // the lips, then the eyes
    float val = 0;  // strength of the current cycle

    void PlayTalkAnim();
    void StopTalking();
    void StopBlinking();
    void StartEyeBlinking();
    wm::Coroutine MakeEyeBlink(size_t shape);

private:
    void Stop(wm::CoroutineId& routine, size_t shape);
    void SetWeight(const BlendShapeData& d, float weight);
};
