/*
 * Turns controller JSON into a checked, indexed form that animators can play without looking up
 * names. Load and Parse both go through Read, which visits the fields, refuses unknown keys and
 * calls Resolve; Load also caches the result by name. Resolve works in a fixed order, parameters,
 * clips, then layers, because states and conditions refer to the first two by index. Errors are
 * FieldErrors that gain the layer, controller and file path as they pass outwards. A finished
 * controller is handed out as const and may be shared.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"

namespace wm {

namespace {

std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}

AnimatorParameterType ParameterType(const std::string& type) {
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "trigger") return AnimatorParameterType::Trigger;
    throw FieldError("parameter type '" + type + "' is not float, int, bool or trigger");
}

// Pairs a mode with the parameter's type, so that Animator::Holds can read the flag or the number
// without checking the type. "equals" and "notEqual" are for ints only; a float has to use
// "greater" or "less".
AnimatorConditionMode ConditionMode(const std::string& mode, AnimatorParameterType type) {
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool number = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    if (mode == "if" && flag) return AnimatorConditionMode::If;
    if (mode == "ifNot" && flag) return AnimatorConditionMode::IfNot;
    if (mode == "greater" && number) return AnimatorConditionMode::Greater;
    if (mode == "less" && number) return AnimatorConditionMode::Less;
    if (mode == "equals" && type == AnimatorParameterType::Int) return AnimatorConditionMode::Equals;
    if (mode == "notEqual" && type == AnimatorParameterType::Int) return AnimatorConditionMode::NotEqual;
    throw FieldError("condition mode '" + mode + "' does not suit the parameter's type");
}

// Lookups by name return the first match, so a second item of the same name could not be reached.
// An empty name is refused too.
template <class T>
void RequireUniqueNames(const std::vector<T>& items, const std::string& what) {
    std::set<std::string> seen;
    for (const T& item : items) {
        if (item.name.empty()) throw FieldError(what + " without a name");
        if (!seen.insert(item.name).second) throw FieldError("two " + what + "s named '" + item.name + "'");
    }
}

}  // namespace

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& j) { return Read(j); }

std::shared_ptr<AnimatorController> AnimatorController::Read(const Json& j) {
    if (!j.is_object()) throw FieldError("a controller is an object");
    auto controller = std::make_shared<AnimatorController>();
    // The visitor takes a Json it may modify, and the caller's is const.
    Json copy = j;
    FieldVisitor v(FieldVisitor::Mode::Read, copy, nullptr);
    controller->visit(v);
    // A misspelt key is reported as an error and not silently replaced by a default.
    if (auto extra = v.Unvisited(); !extra.empty()) throw FieldError("unknown controller key '" + extra.front() + "'");
    controller->Resolve();
    return controller;
}

void AnimatorController::Resolve() {
    try {
        RequireUniqueNames(parameters_, "parameter");
        // Must come before the layers: ResolveLayer and ResolveTransition check the kinds set
        // here.
        for (auto& p : parameters_) p.kind = ParameterType(p.type);
        RequireUniqueNames(clips_, "clip");
        for (auto& c : clips_) {
            // Written as a negation so that NaN is refused as well. Animator::Rate divides by this
            // length.
            if (!(c.length > 0)) throw FieldError("clip '" + c.name + "' needs a length above 0");
            // FireEvents walks the list as it stands, so sorting gives the order of the calls. The
            // stable sort keeps events at the same time in their written order.
            std::stable_sort(c.events.begin(), c.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (layers_.empty()) throw FieldError("a controller needs at least one layer");
        RequireUniqueNames(layers_, "layer");
        for (auto& layer : layers_) {
            try {
                ResolveLayer(layer);
            } catch (const FieldError& e) {
                throw FieldError("layer '" + layer.name + "': " + e.what());
            }
        }
    } catch (const FieldError& e) {
        throw FieldError("controller '" + name_ + "': " + e.what());
    }
}

void AnimatorController::ResolveLayer(AnimatorLayer& layer) const {
    if (layer.states.empty()) throw FieldError("a layer needs at least one state");
    RequireUniqueNames(layer.states, "state");
    // With no default named, the first state is the default. A name that is not found gives -1 and
    // is refused on the next line, so a resolved layer has a valid index.
    layer.defaultIndex = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
    if (layer.defaultIndex < 0) throw FieldError("no default state '" + layer.defaultState + "'");
    for (auto& s : layer.states) {
        const AnimationClip* clip = s.clip.empty() ? nullptr : FindClip(s.clip);
        if (!s.clip.empty() && !clip) throw FieldError("state '" + s.name + "' plays an unknown clip '" + s.clip + "'");
        // The clip's place in clips_, taken from the pointer FindClip returned into that same
        // vector. -1 means a state without a clip, which is allowed.
        s.clipIndex = clip ? static_cast<int>(clip - clips_.data()) : -1;
        s.speedParameterIndex = s.speedParameter.empty() ? -1 : FindParameter(s.speedParameter);
        const bool floatSpeed = s.speedParameterIndex >= 0 &&
                                parameters_[s.speedParameterIndex].kind == AnimatorParameterType::Float;
        if (!s.speedParameter.empty() && !floatSpeed)
            throw FieldError("state '" + s.name + "' needs a float parameter '" + s.speedParameter + "'");
    }
    for (auto& t : layer.transitions) ResolveTransition(layer, t);
    // Needs the state indices that ResolveTransition has just set, and must run before `timed` is
    // worked out, because that reads atExitTime.
    IndexTransitions(layer);
    for (auto& s : layer.states)
        s.timed = !s.atExitTime.empty() || (s.clipIndex >= 0 && !clips_[s.clipIndex].events.empty());
}

// An animator's every update looks only at the transitions that can leave its state.
void AnimatorController::IndexTransitions(AnimatorLayer& layer) {
    // The lists are emptied first, so indexing a layer again does not add its transitions twice.
    layer.fromAnyState.clear();
    for (auto& s : layer.states) {
        s.onConditions.clear();
        s.atExitTime.clear();
    }
    for (size_t i = 0; i < layer.transitions.size(); ++i) {
        const AnimatorTransition& t = layer.transitions[i];
        const int index = static_cast<int>(i);
        // A negative fromState can only mean "*" here, since ResolveTransition has refused unknown
        // names. Going through the transitions in order keeps their priority within each list.
        if (t.fromState < 0)
            layer.fromAnyState.push_back(index);
        else if (t.hasExitTime())
            layer.states[t.fromState].atExitTime.push_back(index);
        else
            layer.states[t.fromState].onConditions.push_back(index);
    }
}

void AnimatorController::ResolveTransition(const AnimatorLayer& layer, AnimatorTransition& t) const {
    t.fromState = t.from == "*" ? -1 : layer.FindState(t.from);
    // FindState also gives -1 for an unknown name, so the text has to be compared again to tell
    // that from "*".
    if (t.from != "*" && t.fromState < 0) throw FieldError("transition from unknown state '" + t.from + "'");
    t.toState = layer.FindState(t.to);
    if (t.toState < 0) throw FieldError("transition to unknown state '" + t.to + "'");
    // The any-state list is scanned by conditions alone, so an exit time there would have no
    // effect.
    if (t.fromState < 0 && t.hasExitTime()) throw FieldError("a transition from any state has no exit time");
    // An empty condition list counts as holding, so such a transition would leave its state on the
    // first step.
    if (!t.hasExitTime() && t.conditions.empty())
        throw FieldError("transition " + t.from + " -> " + t.to + " needs a condition or an exit time");
    for (auto& c : t.conditions) {
        c.parameterIndex = FindParameter(c.parameter);
        if (c.parameterIndex < 0) throw FieldError("condition on unknown parameter '" + c.parameter + "'");
        c.op = ConditionMode(c.mode, parameters_[c.parameterIndex].kind);
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // Only names that loaded without an error get into the cache, so a hit needs no further
    // checks.
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    // Keeps the path below the animators folder. Subfolders are allowed: "enemies/boss" reads
    // assets/animators/enemies/boss.json.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
        throw FieldError("'" + name + "' is not a controller name");
    const std::string path = Application::contentRoot() + "/assets/animators/" + name + ".json";
    std::ifstream in(path);
    if (!in) throw FieldError("no animator controller file '" + path + "'");
    std::stringstream text;
    text << in.rdbuf();
    std::shared_ptr<AnimatorController> loaded;
    try {
        loaded = Read(ObjectSerializer::Parse(text.str(), path));
    } catch (const SceneFileError& e) {
        throw FieldError(e.what());
    } catch (const FieldError& e) {
        // A FieldError from Read knows the controller and layer but not the file, so the path is
        // put in front; the text of a SceneFileError is passed on as it is.
        throw FieldError(path + ": " + e.what());
    }
    // Set while the pointer is still non-const. With this name the codec writes a reference to the
    // file and not the whole controller.
    loaded->file_ = name;
    // Last step, so a load that threw leaves no entry and the next call reads the file again.
    Cache()[name] = loaded;
    return loaded;
}

// Animators that hold a controller keep it through their shared pointer; only later loads read the
// files anew.
void AnimatorController::ClearCache() { Cache().clear(); }

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& c : clips_)
        if (c.name == clipName) return &c;
    return nullptr;
}

Json AnimatorController::ToJson() const {
    Json j = Json::object();
    FieldVisitor v(FieldVisitor::Mode::Write, j, nullptr);
    // visit is one field list for both directions and so is not const; the visitor is in write
    // mode here.
    const_cast<AnimatorController*>(this)->visit(v);
    return j;
}

Json FieldCodec<std::shared_ptr<const AnimatorController>>::Write(const std::shared_ptr<const AnimatorController>& c,
                                                                  FieldVisitor&) {
    // Three forms that Read takes back: null for no controller, the name for one loaded from a
    // file, and the full object for one defined in place.
    if (!c) return nullptr;
    if (!c->file().empty()) return c->file();
    return c->ToJson();
}

void FieldCodec<std::shared_ptr<const AnimatorController>>::Read(const Json& j,
                                                                 std::shared_ptr<const AnimatorController>& c,
                                                                 FieldVisitor&) {
    if (j.is_null()) c = nullptr;
    else if (j.is_string()) c = AnimatorController::Load(j.get<std::string>());
    else if (j.is_object()) c = AnimatorController::Parse(j);
    else throw FieldError("a controller is a file name or an object");
}

}  // namespace wm
