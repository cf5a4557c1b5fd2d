#pragma once
// Plays an animator controller on its object: parameters, a state machine per layer,
// clip events called by method name on the object's components, IK goals and the
// root-motion flag. Animators advance in the frame's animator phase.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace wm {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Behaviour {
    WM_COMPONENT(Animator, Behaviour)
public:
    static void BindMethods(MethodTable& t);
    void visit(FieldVisitor& v) override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // A new controller starts from its defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed = 1;
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: disabling and enabling again (or deactivating the object) starts from the defaults.
    bool keepAnimatorStateOnDisable = false;

    // Parameters. An unknown name, or a value of the wrong type, is logged once and ignored.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    // For a reader that asks every frame: a bool's (or trigger's) place among the
    // controller's parameters, -1 when it has none, and the value at that place. A place
    // stands while the controller does; none reads false.
    int BoolIndex(std::string_view name) const;
    bool GetBoolAt(int index) const {
        return index >= 0 && static_cast<size_t>(index) < params_.size() && params_[index].flag;
    }

    // Layers.
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Switches to a state ("State" or "Layer.State") at once. Without a time, a state that
    // is already playing goes on and another starts at 0. Layer -1 searches every layer.
    void Play(std::string_view state, int layer = -1, float normalizedTime = std::numeric_limits<float>::quiet_NaN());
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Every layer back to its default state and every parameter to its default.
    void Rebind();
    // Advances by `deltaTime` seconds (times `speed`); 0 only takes due transitions.
    void Update(float deltaTime);

    // IK goals and look-at, kept for the renderer; OnAnimatorIK(layer) is sent after each
    // update for layers that ask for an IK pass.
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Clamp01(weight); }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Clamp01(weight); }
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    glm::quat GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(const glm::vec3& position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }
    glm::vec3 lookAtPosition() const { return lookAtPosition_; }
    float lookAtWeight() const { return lookAtWeight_; }

    // Every parameter's name, type and current value, for the inspector and scripts.
    Json ParametersJson() const;

protected:
    void EngineEnable() override;
    void EngineDisable() override { disabledSinceBind_ = true; }

private:
    struct ParamValue {
        float number = 0;  // float and int parameters
        bool flag = false;  // bool and trigger parameters
    };
    struct LayerPlay {
        int state = 0;
        double time = 0;  // normalised
        bool fresh = true;  // not advanced since it was entered: an event at its start time is due
        float weight = 1;
        unsigned generation = 0;  // bumps whenever the state or its time is set from outside the step
        // The state and the parameters' revision at which no condition-only transition held:
        // while neither changes, none can.
        int shutState = -1;
        uint64_t shutRevision = 0;
    };
    struct IKGoal {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
    };

    static float Clamp01(float w) { return w < 0 ? 0 : (w > 1 ? 1 : w); }
    IKGoal& Goal(AvatarIKGoal g) { return ik_[static_cast<size_t>(g)]; }
    const IKGoal& Goal(AvatarIKGoal g) const { return ik_[static_cast<size_t>(g)]; }
    const AnimatorParameter* Param(std::string_view name, AnimatorParameterType want, bool forWrite) const;
    ParamValue* Value(std::string_view name, AnimatorParameterType want);
    void PutFlag(ParamValue& p, bool flag);
    void PutNumber(ParamValue& p, float number);

    enum class Step { Done, LayerChanged, Stopped };  // Stopped: the animator went away or was disabled
    Step StepLayer(size_t index, double seconds);
    Step PlayTimed(size_t layer, double seconds);
    bool Holds(const AnimatorTransition& t) const;
    void TakeConditionTransition(size_t layer);
    const AnimatorTransition* ConditionTransition(size_t layer) const;
    const AnimatorTransition* ExitTransition(size_t layer, double from, double to, double& at) const;
    void Enter(size_t layer, const AnimatorTransition& t);
    double Rate(size_t layer) const;
    Step FireEvents(size_t layer, double from, double to, bool inclusive);
    void NoteOnce(std::string_view key, const std::string& message) const;
    const AnimationClip* ClipOf(size_t layer) const;
    bool SendIK(size_t layer, unsigned bind);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParamValue> params_;
    std::vector<LayerPlay> layers_;
    std::array<IKGoal, 4> ik_{};
    glm::vec3 lookAtPosition_{0};
    float lookAtWeight_ = 0;
    bool disabledSinceBind_ = false;
    unsigned bindGeneration_ = 0;  // bumps when the controller or the whole play state is replaced
    uint64_t paramsRevision_ = 0;  // bumps whenever a parameter's value changes
};

}  // namespace wm
