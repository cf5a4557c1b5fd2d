#pragma once
// An animator controller as data: parameters, clips, and layers of states joined by
// transitions on conditions. Read from a scene field or from assets/animators/NAME.json:
//
// {"name": "Door",
//  "parameters": [{"name": "isOpen", "type": "bool"}, {"name": "knock", "type": "trigger"}],
//  "clips": [{"name": "Open", "length": 0.5, "events": [{"time": 1, "function": "OnOpened"}]}],
//  "layers": [{"name": "Base", "defaultState": "Closed",
//              "states": [{"name": "Closed"}, {"name": "Open", "clip": "Open"}],
//              "transitions": [{"from": "Closed", "to": "Open",
//                               "conditions": [{"parameter": "isOpen", "mode": "if"}]}]}]}
//
// A transition "from" "*" leaves any state; one with an "exitTime" (normalised) waits for
// its state's play head to reach that time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace wm {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A named value the game sets and the conditions read.
struct AnimatorParameter {
    std::string name;
    std::string type = "bool";  // "float", "int", "bool" or "trigger"
    float defaultValue = 0;
    AnimatorParameterType kind = AnimatorParameterType::Bool;  // from `type`

    void visit(FieldVisitor& v) {
        v.field("name", name);
        v.field("type", type);
        v.field("default", defaultValue);
    }
};

// One test of a parameter: "if"/"ifNot" for bools and triggers, "greater"/"less" for
// numbers, "equals"/"notEqual" for ints.
struct AnimatorCondition {
    std::string parameter;
    std::string mode = "if";
    float threshold = 0;
    int parameterIndex = -1;
    AnimatorConditionMode op = AnimatorConditionMode::If;

    void visit(FieldVisitor& v) {
        v.field("parameter", parameter);
        v.field("mode", mode);
        v.field("threshold", threshold);
    }
};

// A move from one state (or any state) to another when every condition holds.
struct AnimatorTransition {
    std::string from, to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;   // below 0: no exit time
    bool toSelf = false;   // may an any-state transition re-enter the state it leaves
    int fromState = -1;    // -1 for any state
    int toState = -1;

    bool hasExitTime() const { return exitTime >= 0; }
    void visit(FieldVisitor& v) {
        v.field("from", from);
        v.field("to", to);
        v.field("conditions", conditions);
        v.field("exitTime", exitTime);
        v.field("toSelf", toSelf);
    }
};

// A state plays one clip (or none) at a speed, optionally times a float parameter.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    std::string speedParameter;
    int clipIndex = -1;
    int speedParameterIndex = -1;
    // The layer's transitions out of this state, in their order: those taken on their
    // conditions alone, and those that wait for an exit time.
    std::vector<int> onConditions, atExitTime;
    // Something waits on its play head: an exit-time transition or an event of its clip.
    bool timed = false;

    void visit(FieldVisitor& v) {
        v.field("name", name);
        v.field("clip", clip);
        v.field("speed", speed);
        v.field("speedParameter", speedParameter);
    }
};

// A state machine with its own weight; `ikPass` asks for OnAnimatorIK after each update.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;  // the first state when empty
    bool ikPass = false;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultIndex = 0;
    std::vector<int> fromAnyState;  // the transitions from "*", in their order

    int FindState(std::string_view stateName) const;
    void visit(FieldVisitor& v) {
        v.field("name", name);
        v.field("weight", weight);
        v.field("defaultState", defaultState);
        v.field("ikPass", ikPass);
        v.field("states", states);
        v.field("transitions", transitions);
    }
};

class AnimatorController {
public:
    // Reads and checks a controller; throws FieldError naming what is wrong.
    static std::shared_ptr<const AnimatorController> Parse(const Json& j);
    // assets/animators/NAME.json under the content root, read once per run.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    static void ClearCache();

    const std::string& name() const { return name_; }
    // The file name it was loaded under, empty for a controller written inline.
    const std::string& file() const { return file_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& animationClips() const { return clips_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int FindParameter(std::string_view parameterName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;

    Json ToJson() const;
    void visit(FieldVisitor& v) {
        v.field("name", name_);
        v.field("parameters", parameters_);
        v.field("clips", clips_);
        v.field("layers", layers_);
    }

private:
    static std::shared_ptr<AnimatorController> Read(const Json& j);
    void Resolve();
    void ResolveLayer(AnimatorLayer& layer) const;
    void ResolveTransition(const AnimatorLayer& layer, AnimatorTransition& t) const;
    static void IndexTransitions(AnimatorLayer& layer);
    std::string name_;
    std::string file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorLayer> layers_;
};

// In a scene field: a controller's file name, or the controller itself inline.
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static Json Write(const std::shared_ptr<const AnimatorController>& c, FieldVisitor&);
    static void Read(const Json& j, std::shared_ptr<const AnimatorController>& c, FieldVisitor&);
};

}  // namespace wm
