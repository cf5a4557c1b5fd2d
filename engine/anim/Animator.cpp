/*
 * Advances a state machine per controller layer and calls clip events on the way. params_ and
 * layers_ run parallel to the controller's own lists, so a replaced controller must be followed by
 * Rebind, which refills both. Update steps the layers in order: StepLayer tries the condition-only
 * transitions, then either moves the play head on or hands over to PlayTimed, which alternates
 * between firing events and taking exit-time transitions. IK messages go out once the layers have
 * stepped. Event and IK receivers may change or destroy this animator, so the code compares
 * bindGeneration_ and a layer's generation after such calls before it touches its state again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace wm {

WM_REGISTER_COMPONENT(Animator)

namespace {

// Two states that leave each other at exit time 0 use up no time, so without this bound PlayTimed
// would hop between them for ever.
constexpr int kMaxHopsPerUpdate = 8;   // exit-time transitions taken in one update, per layer
constexpr long kMaxLoopsPerUpdate = 64;  // passes of a looping clip whose events one update fires

// Wraps a method that takes a string_view as a table entry. The converted text lives in a local
// string, so the view is valid only while the call runs; an argument that does not convert returns
// false and the method is not called.
template <void (Animator::*Method)(std::string_view)>
MethodTable::Call ByName() {
    return [](Component* c, const Arg& arg) {
        std::string name;
        if (!MethodTable::Convert(arg, name)) return false;
        (static_cast<Animator*>(c)->*Method)(name);
        return true;
    };
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

void Animator::BindMethods(MethodTable& t) {
    t.AddRaw("SetTrigger", ByName<&Animator::SetTrigger>());
    t.AddRaw("ResetTrigger", ByName<&Animator::ResetTrigger>());
    // Written out by hand because a member pointer does not carry default arguments: called by
    // name, Play searches all layers and gets no start time.
    t.AddRaw("Play", [](Component* c, const Arg& arg) {
        std::string state;
        if (!MethodTable::Convert(arg, state)) return false;
        static_cast<Animator*>(c)->Play(state);
        return true;
    });
    t.Add("Rebind", &Animator::Rebind);
}

void Animator::visit(FieldVisitor& v) {
    v.field("controller", controller_);
    v.field("speed", speed);
    v.field("applyRootMotion", applyRootMotion);
    v.field("updateMode", updateMode);
    v.field("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
    // Reading fills controller_ directly, not through SetController, so params_ and layers_ must
    // be rebuilt here to match the new lists.
    if (v.reading()) Rebind();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

void Animator::EngineEnable() {
    // The first enable finds the flag unset and keeps parameters set before it. A Rebind made
    // while disabled clears the flag too, so what is set after that Rebind survives the enable.
    if (disabledSinceBind_ && !keepAnimatorStateOnDisable) Rebind();
    disabledSinceBind_ = false;
}

void Animator::NoteOnce(std::string_view key, const std::string& message) const {
    // The object's path is part of the key, so the same wrong name on two objects gives two keys
    // and each can be reported.
    Log::Once("anim:" + gameObject()->path() + ":" + std::string(key),
              "Animator on '" + gameObject()->path() + "': " + message);
}

// ---- parameters ---------------------------------------------------------------------

const AnimatorParameter* Animator::Param(std::string_view name, AnimatorParameterType want, bool forWrite) const {
    if (!controller_) {
        NoteOnce("#controller", "no controller to set parameter '" + std::string(name) + "' on");
        return nullptr;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        NoteOnce(name, "parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    const AnimatorParameter& p = controller_->parameters()[index];
    // A trigger may be read as a bool but not written as one: GetBool on a trigger works, SetBool
    // on it is logged and ignored.
    const bool flagRead = !forWrite && want == AnimatorParameterType::Bool && p.kind == AnimatorParameterType::Trigger;
    if (p.kind != want && !flagRead) {
        NoteOnce(name, "parameter '" + p.name + "' is a " + TypeName(p.kind) + ", not a " + TypeName(want));
        return nullptr;
    }
    return &p;
}

Animator::ParamValue* Animator::Value(std::string_view name, AnimatorParameterType want) {
    const AnimatorParameter* p = Param(name, want, true);
    // Param returns a pointer into the controller's parameter list, so its distance from the start
    // is also the index into params_. This holds only while Rebind has built params_ from the same
    // controller.
    return p ? &params_[p - controller_->parameters().data()] : nullptr;
}

// Every write goes through these: the revision tells the update that a transition's
// conditions may read differently.
void Animator::PutFlag(ParamValue& p, bool flag) {
    // Only a real change counts. A script that sets the same value every frame leaves the revision
    // alone, and StepLayer can go on skipping its scan.
    if (p.flag != flag) ++paramsRevision_;
    p.flag = flag;
}
void Animator::PutNumber(ParamValue& p, float number) {
    if (p.number != number) ++paramsRevision_;
    p.number = number;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParamValue* p = Value(name, AnimatorParameterType::Bool)) PutFlag(*p, value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (ParamValue* p = Value(name, AnimatorParameterType::Float)) PutNumber(*p, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (ParamValue* p = Value(name, AnimatorParameterType::Int)) PutNumber(*p, static_cast<float>(value));
}
void Animator::SetTrigger(std::string_view name) {
    if (ParamValue* p = Value(name, AnimatorParameterType::Trigger)) PutFlag(*p, true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParamValue* p = Value(name, AnimatorParameterType::Trigger)) PutFlag(*p, false);
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Param(name, AnimatorParameterType::Bool, false);
    return p && params_[p - controller_->parameters().data()].flag;
}
int Animator::BoolIndex(std::string_view name) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) return -1;
    // Checks the kind here instead of calling Param, so asking for a missing or unsuitable name
    // gives -1 without a log line.
    const AnimatorParameterType kind = controller_->parameters()[index].kind;
    return kind == AnimatorParameterType::Bool || kind == AnimatorParameterType::Trigger ? index : -1;
}
float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* p = Param(name, AnimatorParameterType::Float, false);
    return p ? params_[p - controller_->parameters().data()].number : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const AnimatorParameter* p = Param(name, AnimatorParameterType::Int, false);
    return p ? static_cast<int>(params_[p - controller_->parameters().data()].number) : 0;
}

Json Animator::ParametersJson() const {
    Json j = Json::object();
    if (!controller_) return j;
    for (size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters()[i];
        switch (p.kind) {
            case AnimatorParameterType::Float: j[p.name] = params_[i].number; break;
            case AnimatorParameterType::Int: j[p.name] = static_cast<int>(params_[i].number); break;
            default: j[p.name] = params_[i].flag; break;
        }
    }
    return j;
}

// ---- layers and states --------------------------------------------------------------

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return "";
    return controller_->layers()[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers()[i].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        NoteOnce("#layer", "no layer " + std::to_string(layer));
        return;
    }
    layers_[layer].weight = Clamp01(weight);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const AnimatorLayer& def = controller_->layers()[i];
        int s = def.FindState(state);
        // Accepts "Layer.State" after the plain name has failed: on a layer named "Base",
        // "Base.Run" is looked up as "Run". The plain name goes first, so a state whose own name
        // contains a dot is still found.
        if (s < 0 && state.size() > def.name.size() && state.starts_with(def.name) && state[def.name.size()] == '.')
            s = def.FindState(state.substr(def.name.size() + 1));
        if (s < 0) continue;
        LayerPlay& play = layers_[i];
        ++play.generation;
        // NaN stands for "no time given". An explicit time, even 0, restarts the state that is
        // already playing.
        if (std::isnan(normalizedTime) && play.state == s) return;  // already playing: it goes on
        play.state = s;
        play.time = std::isnan(normalizedTime) ? 0.0 : normalizedTime;
        // Marks the start point as not yet played, so an event placed exactly at the start time
        // still fires on the next step.
        play.fresh = true;
        return;
    }
    NoteOnce(state, "no state '" + std::string(state) + "' to play");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const AnimatorLayer& def = controller_->layers()[layer];
    const AnimatorState& state = def.states[layers_[layer].state];
    const AnimationClip* clip = ClipOf(layer);
    info.name = state.name;
    info.fullPath = def.name + "." + state.name;
    // Counts whole passes as well: 2.25 in a looping state is a quarter of the way through its
    // third pass.
    info.normalizedTime = static_cast<float>(layers_[layer].time);
    // The same one second that Rate assumes for a state without a clip.
    info.length = clip ? clip->length : 1;
    info.speed = state.speed;
    info.loop = clip && clip->loop;
    return info;
}

void Animator::Rebind() {
    // Tells an Update, FireEvents or SendIK that is still running further up the call stack that
    // its layers and parameters were replaced, so it stops.
    ++bindGeneration_;
    disabledSinceBind_ = false;
    // Cleared before the controller check: without a controller there are no layers, and
    // layerCount() makes the layer methods turn every index down.
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) {
        ParamValue value;
        value.flag = p.defaultValue != 0;
        // An int parameter with a default of 2.6 starts at 3. A trigger or bool with any default
        // other than 0 starts set.
        value.number = p.kind == AnimatorParameterType::Int ? std::round(p.defaultValue) : p.defaultValue;
        params_.push_back(value);
    }
    for (const auto& def : controller_->layers()) {
        // A new LayerPlay has shutState -1, which matches no state, so the first step scans the
        // transitions although paramsRevision_ is not reset.
        LayerPlay play;
        play.state = def.defaultIndex;
        play.weight = Clamp01(def.weight);
        layers_.push_back(play);
    }
}

// ---- the update ---------------------------------------------------------------------

const AnimationClip* Animator::ClipOf(size_t layer) const {
    const AnimatorState& s = controller_->layers()[layer].states[layers_[layer].state];
    return s.clipIndex >= 0 ? &controller_->animationClips()[s.clipIndex] : nullptr;
}

double Animator::Rate(size_t layer) const {
    const AnimatorState& s = controller_->layers()[layer].states[layers_[layer].state];
    const AnimationClip* clip = ClipOf(layer);
    // Passes per second. A clip of 2 seconds at state speed 1 gives 0.5; with a speed parameter of
    // 3 it gives 1.5. The division relies on the controller having refused clip lengths of 0 or
    // less.
    double rate = s.speed;
    if (s.speedParameterIndex >= 0) rate *= params_[s.speedParameterIndex].number;
    rate /= clip ? clip->length : 1.0;  // a state without a clip lasts a second
    // A negative speed holds the play head still, it does not run it backwards. ExitTransition and
    // FireEvents rely on a range where `to` is not below `from`.
    return std::max(0.0, rate);
}

bool Animator::Holds(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const ParamValue& v = params_[c.parameterIndex];
        bool ok = false;
        switch (c.op) {
            case AnimatorConditionMode::If: ok = v.flag; break;
            case AnimatorConditionMode::IfNot: ok = !v.flag; break;
            case AnimatorConditionMode::Greater: ok = v.number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v.number < c.threshold; break;
            // Both sides are rounded, so a threshold of 2.6 equals an int parameter of 3.
            case AnimatorConditionMode::Equals: ok = std::lround(v.number) == std::lround(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = std::lround(v.number) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    // An empty list holds, which is how a transition with only an exit time passes.
    return true;
}

// Takes the first condition-only transition that holds, or notes that none did.
void Animator::TakeConditionTransition(size_t layer) {
    LayerPlay& play = layers_[layer];
    if (const AnimatorTransition* t = ConditionTransition(layer)) {
        Enter(layer, *t);
        return;
    }
    // Reached only when the scan found nothing. After a taken transition the mark is left as it
    // was, so the new state gets its own scan on the next update.
    play.shutState = play.state;
    play.shutRevision = paramsRevision_;
}

const AnimatorTransition* Animator::ConditionTransition(size_t layer) const {
    const AnimatorLayer& def = controller_->layers()[layer];
    const int current = layers_[layer].state;
    // Transitions from any state come before the state's own, and within each list the first that
    // holds wins, so their order in the controller is their priority.
    for (int i : def.fromAnyState) {
        const AnimatorTransition& t = def.transitions[i];
        // Without the toSelf check, a bool that stays true would enter the same state again on
        // every update and keep it at its start.
        if ((t.toSelf || t.toState != current) && Holds(t)) return &t;
    }
    for (int i : def.states[current].onConditions)
        if (Holds(def.transitions[i])) return &def.transitions[i];
    return nullptr;
}

// The first exit-time transition whose exit point the play head reaches in [from, to]:
// each pass of a looping state below 1, once otherwise (at once if already past it).
const AnimatorTransition* Animator::ExitTransition(size_t layer, double from, double to, double& at) const {
    const AnimationClip* clip = ClipOf(layer);
    const bool loop = clip && clip->loop;
    const bool fresh = layers_[layer].fresh;
    const AnimatorTransition* best = nullptr;
    const AnimatorLayer& def = controller_->layers()[layer];
    for (int i : def.states[layers_[layer].state].atExitTime) {
        const AnimatorTransition& t = def.transitions[i];
        if (!Holds(t)) continue;
        double point;
        if (loop && t.exitTime < 1) {
            // With exit time 0.75 and `from` at 2.3 the point is 2.75; from 2.8 that is already
            // behind, so it becomes 3.75. A point equal to `from` was covered by the step before,
            // unless the state is fresh.
            point = std::floor(from) + t.exitTime;
            if (point < from || (point == from && !fresh)) point += 1;
        } else {
            point = std::max<double>(t.exitTime, from);
        }
        // The strict comparison lets the earlier listed transition win when two share a point.
        if (point <= to && (!best || point < at)) {
            best = &t;
            at = point;
        }
    }
    return best;
}

// Parameters are shared by the layers, so a trigger used up on layer 0 is already unset when layer
// 1 is stepped in the same update.
void Animator::Enter(size_t layer, const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (controller_->parameters()[c.parameterIndex].kind == AnimatorParameterType::Trigger)
            PutFlag(params_[c.parameterIndex], false);  // a taken transition uses its triggers up
    LayerPlay& play = layers_[layer];
    play.state = t.toState;
    play.time = 0;
    play.fresh = true;
}

// Fires the events in (from, to]; `inclusive` adds `from` itself. An event exactly at `to` fires
// now and is left out next time, when `to` has become `from`. In a loop from 0.9 to 1.2, an event
// at 0.1 fires at 1.1, on pass 1.
Animator::Step Animator::FireEvents(size_t layer, double from, double to, bool inclusive) {
    if (layer > 0 && layers_[layer].weight <= 0) return Step::Done;  // a silent layer sends nothing
    const AnimationClip* clip = ClipOf(layer);
    if (!clip || clip->events.empty()) return Step::Done;
    // The clip and the event list being walked belong to the controller; this copy keeps them
    // alive if a receiver sets another one.
    const auto keep = controller_;  // an event may swap the controller
    Ref<Animator> self(this);
    const unsigned bind = bindGeneration_, generation = layers_[layer].generation;
    long first = 0, last = 0;
    if (clip->loop) {
        first = static_cast<long>(std::floor(from));
        last = static_cast<long>(std::floor(to));
        // Drops the oldest passes after a huge step: from 0.5 to 500.2 the loop starts at pass
        // 436, not 0.
        first = std::max(first, last - kMaxLoopsPerUpdate);
    }
    for (long pass = first; pass <= last; ++pass) {
        for (const AnimationEvent& e : clip->events) {
            const double point = pass + static_cast<double>(e.time);
            if (point > to || point < from || (point == from && !inclusive)) continue;
            gameObject()->SendMessage(e.function, e.argument());
            // The order matters. The animator must still exist before its members are read, and a
            // changed bind must be caught before layers_ is indexed, since the list may now be
            // shorter.
            if (!self || !isActiveAndEnabled() || bindGeneration_ != bind) return Step::Stopped;
            if (layers_[layer].generation != generation) return Step::LayerChanged;
        }
    }
    return Step::Done;
}

// Only a parameter or the state can open a condition-only transition: while neither has
// changed since a scan found none, another scan would find none too. A state that nothing
// times only moves its play head on.
Animator::Step Animator::StepLayer(size_t layer, double seconds) {
    LayerPlay& play = layers_[layer];
    if (play.state != play.shutState || play.shutRevision != paramsRevision_) TakeConditionTransition(layer);
    // A timed state has an exit-time transition or clip events. This reads play.state after the
    // scan above, so a state just entered is judged by its own flag.
    if (controller_->layers()[layer].states[play.state].timed) return PlayTimed(layer, seconds);
    play.time += std::max(0.0, seconds) * Rate(layer);
    play.fresh = false;
    return Step::Done;
}

Animator::Step Animator::PlayTimed(size_t layer, double seconds) {
    double remaining = std::max(0.0, seconds);
    // Each hop plays up to the next exit point or the end of the time. At rate 0.5 from 0.8, one
    // second reaches 1.3; an exit at 0.9 uses 0.2 seconds and the next state gets the other 0.8.
    for (int hop = 0; hop < kMaxHopsPerUpdate; ++hop) {
        const double rate = Rate(layer);
        const double from = layers_[layer].time;
        const double to = from + remaining * rate;
        double at = to;
        // Chosen before the events fire, so a parameter that an event changes on the way does not
        // undo this exit.
        const AnimatorTransition* exit = ExitTransition(layer, from, to, at);
        const Step fired = FireEvents(layer, from, at, layers_[layer].fresh);
        // Returns before the writes below, which would overwrite a state time that Play set from
        // inside an event.
        if (fired != Step::Done) return fired;
        layers_[layer].time = at;
        layers_[layer].fresh = false;
        if (!exit) break;
        if (rate > 0) remaining = std::max(0.0, remaining - (at - from) / rate);
        Enter(layer, *exit);
    }
    return Step::Done;
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    const unsigned bind = bindGeneration_;
    const double seconds = static_cast<double>(deltaTime) * speed;
    for (size_t i = 0; i < layers_.size(); ++i)
        if (StepLayer(i, seconds) == Step::Stopped || bindGeneration_ != bind) return;
    for (size_t i = 0; i < layers_.size(); ++i)
        if (controller_->layers()[i].ikPass && !SendIK(i, bind)) return;
}

// False when a receiver took the animator away, disabled it or replaced its play state.
bool Animator::SendIK(size_t layer, unsigned bind) {
    Ref<Animator> self(this);
    std::vector<Ref<Component>> receivers;
    // Collects references before calling anyone, because a receiver may add or destroy components;
    // one destroyed meanwhile is skipped.
    for (Component* c : gameObject()->GetComponents<Component>()) receivers.emplace_back(c);
    for (auto& receiver : receivers) {
        if (receiver) receiver->CallByName("OnAnimatorIK", static_cast<int>(layer));
        if (!self || !isActiveAndEnabled() || bindGeneration_ != bind) return false;
    }
    return true;
}

}  // namespace wm
