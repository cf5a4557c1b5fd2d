/*
 * Answers two script queries about the running world without changing it. Each handler checks its
 * argument count first, then reads engine objects into the JSON answer, and a bad path ends the
 * command with a ScriptError. The handlers are plain functions because neither needs the driver,
 * only the parsed line and the answer to fill.
 */
#include "app/AvVerbs.h"

#include <algorithm>

#include "app/ScriptDriver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// Both failures get their own message, so a script's author can tell a wrong path from an object
// that merely lacks an Animator.
void Anim(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "anim PATH");
    GameObject* object = World::FindByPath(line.arg(0));
    if (!object) throw ScriptError("no object at '" + line.arg(0) + "'");
    Animator* animator = object->GetComponent<Animator>();
    if (!animator) throw ScriptError("'" + object->path() + "' has no Animator");
    const auto& controller = animator->runtimeAnimatorController();
    answer["path"] = object->path();
    answer["enabled"] = animator->isActiveAndEnabled();
    // An animator may have no controller; the key is still written, as null, so a reader can rely
    // on it being there.
    answer["controller"] = controller ? Json(controller->name()) : Json(nullptr);
    answer["speed"] = animator->speed;
    Json layers = Json::array();
    // Layers keep their index order, so an entry's position in the array is the layer number.
    for (int i = 0; i < animator->layerCount(); ++i) {
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(i);
        layers.push_back({{"name", animator->GetLayerName(i)},
                          {"weight", animator->GetLayerWeight(i)},
                          {"state", info.name},
                          {"normalizedTime", info.normalizedTime},
                          {"length", info.length}});
    }
    answer["layers"] = layers;
    answer["parameters"] = animator->ParametersJson();
}

void AudioVerb(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "audio");
    AudioListener* listener = AudioListener::Active();
    // Without an active listener only the path becomes null; pause and volume are static and are
    // reported either way.
    answer["listener"] = {{"path", listener ? Json(listener->gameObject()->path()) : Json(nullptr)},
                          {"pause", AudioListener::pause()},
                          {"volume", AudioListener::volume()}};
    std::vector<AudioSource*> heard;
    // Paused sources are kept too, so the "playing" and "paused" fields below tell the two kinds
    // apart.
    for (AudioSource* s : World::FindObjectsOfType<AudioSource>())
        if (s->isPlaying() || s->isPaused()) heard.push_back(s);
    // Sorting by path makes the order independent of how the world lists its sources. Several
    // sources on one object have equal paths, and the stable sort leaves those in the order they
    // were found.
    std::stable_sort(heard.begin(), heard.end(),
                     [](AudioSource* a, AudioSource* b) { return a->gameObject()->path() < b->gameObject()->path(); });
    Json sources = Json::array();
    for (AudioSource* s : heard) {
        sources.push_back({{"path", s->gameObject()->path()},
                           {"clip", s->clip ? Json(s->clip->name()) : Json(nullptr)},
                           {"time", s->time()},
                           {"playing", s->isPlaying()},
                           {"paused", s->isPaused()},
                           {"delayed", s->isDelayed()},
                           {"loop", s->loop},
                           {"volume", s->volume},
                           {"pitch", s->pitch},
                           {"mute", s->mute},
                           {"oneShots", s->oneShotCount()}});
    }
    answer["sources"] = sources;
}

}  // namespace

void AvVerbs::Register(ScriptDriver& d) {
    d.Add("anim", Anim);
    d.Add("audio", AudioVerb);
}

}  // namespace wm
