/*
 * Gives scripts their basic controls: letting the game run, looking at scenes and objects, calling
 * a component's method by name, and quitting. Handlers check their arguments before acting and
 * report trouble by throwing ScriptError. Those that advance the game go through the driver, which
 * their lambdas capture by reference; the rest work on the world directly.
 */
#include "app/CoreVerbs.h"

#include <charconv>
#include <cmath>

#include "app/ScriptDriver.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

Json SceneJson(const Scene& s) { return {{"name", s.name()}, {"index", s.buildIndex()}}; }

GameObject* NeedObject(const std::string& path) {
    GameObject* object = World::FindByPath(path);
    if (!object) throw ScriptError("no object at '" + path + "'");
    return object;
}

// The whole text must be a number: "12" and "-3" pass, while "12a", an empty text and a value too
// large for an int give nothing.
std::optional<int> AsIndex(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsActiveScene(const std::string& nameOrIndex) {
    const Scene active = SceneManager::GetActiveScene();
    if (!active.IsValid()) return false;
    // A text that reads as a number is compared with the build index only, so a scene whose name
    // is a plain number can't be matched by that name.
    if (auto index = AsIndex(nameOrIndex)) return active.buildIndex() == *index;
    return active.name() == nameOrIndex;
}

// Quotes force a string. Otherwise a whole number is tried first, then a float, then the text is
// taken as it stands: 5 is an int, 2.5 a float, "5" in quotes a string. An unquoted 2.5x is a
// string as well, because stof stops after three of its four characters.
Arg ParseArg(const ScriptLine& line, size_t i) {
    const std::string& text = line.arg(i);
    if (!line.quoted(i)) {
        if (auto whole = AsIndex(text)) return *whole;
        try {
            size_t used = 0;
            const float f = std::stof(text, &used);
            // A whole number too big for an int, such as 3000000000, ends up here as a float. One
            // beyond a float's range makes stof throw, and the text is kept as a string.
            if (used == text.size()) return f;
        } catch (const std::exception&) {
        }
    }
    return text;
}

void Frames(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "frames N");
    // A hundred million frames is more than two weeks of play at 60 a second.
    constexpr double kMostFrames = 1e8;
    const double n = ScriptDriver::Number(line.arg(0), "N");
    // The limits are checked before the cast, so the value fits a long long. NaN passes both range
    // tests but is caught by the last one, since it is unequal even to itself. Zero is allowed.
    if (n < 0 || n > kMostFrames || n != std::floor(n))
        throw ScriptError("N must be a whole number of frames from 0 to 100000000, not '" + line.arg(0) + "'");
    d.RunFrames(static_cast<long long>(n));
    answer["frame"] = Time::frameCount();
}

void Wait(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "wait SECONDS");
    const double s = ScriptDriver::Number(line.arg(0), "SECONDS");
    if (s < 0) throw ScriptError("SECONDS must not be negative");
    d.RunSeconds(s);
    answer["time"] = Time::unscaledTime();
}

void SceneVerb(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "scene");
    const Scene active = SceneManager::GetActiveScene();
    // Null stands for no valid active scene, so the key is there in both cases.
    answer["active"] = active.IsValid() ? SceneJson(active) : Json(nullptr);
    Json loaded = Json::array();
    for (int i = 0; i < SceneManager::sceneCount(); ++i) loaded.push_back(SceneJson(SceneManager::GetSceneAt(i)));
    answer["loaded"] = loaded;
}

void Find(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "find PATH");
    GameObject* object = World::FindByPath(line.arg(0));
    // A missing object is an answer here, not an error, so a script can test for one; dump and
    // call throw instead.
    answer["exists"] = object != nullptr;
    answer["active"] = object && object->activeInHierarchy();
}

void FindType(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "find-type COMPONENT");
    TypeInfo* type = TypeInfo::FindByName(line.arg(0));
    if (!type) throw ScriptError("unknown component type '" + line.arg(0) + "'");
    Json paths = Json::array();
    // One entry per component, so an object carrying two of the type is listed twice. A known type
    // with no instances gives an empty list, and only an unknown name fails.
    for (Component* c : World::FindObjectsOfType(*type, true)) paths.push_back(c->gameObject()->path());
    answer["paths"] = paths;
}

void Dump(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "dump PATH");
    GameObject* object = NeedObject(line.arg(0));
    answer["path"] = object->path();
    answer["active"] = object->activeInHierarchy();
    answer["tag"] = object->tag();
    answer["layer"] = object->layer();
    Json components = Json::array();
    for (const auto& c : object->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // Components that aren't Behaviours have no enabled switch and are reported as enabled.
        components.push_back({{"type", c->GetType().name},
                              {"enabled", b ? b->enabled() : true},
                              {"fields", ObjectSerializer::DumpComponent(c.get())}});
    }
    answer["components"] = components;
}

void Call(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 3, 4, "call PATH COMPONENT METHOD [ARG]");
    GameObject* object = NeedObject(line.arg(0));
    TypeInfo* type = TypeInfo::FindByName(line.arg(1));
    if (!type) throw ScriptError("unknown component type '" + line.arg(1) + "'");
    Component* component = object->GetComponent(*type);
    if (!component) throw ScriptError("'" + object->path() + "' has no " + line.arg(1));
    // The method is looked up on the type of the component found, before the call, so a misspelt
    // name fails with a message instead of being answered as called.
    if (!component->GetType().FindMethod(line.arg(2)))
        throw ScriptError(line.arg(1) + " has no method '" + line.arg(2) + "' callable by name");
    // Without a fourth argument the method receives an empty Arg.
    const Arg arg = line.argCount() == 4 ? ParseArg(line, 3) : Arg{};
    component->CallByName(line.arg(2), arg);
    answer["called"] = line.arg(2);
}

void WaitScene(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 2, "wait-scene NAME|INDEX [TIMEOUT]");
    const double timeout = line.argCount() == 2 ? ScriptDriver::Number(line.arg(1), "TIMEOUT") : 30.0;
    const std::string target = line.arg(0);
    // The condition is the active scene, so a scene that is merely loaded doesn't end the wait.
    // The limit is 30 seconds unless given.
    if (!d.RunUntil([&] { return IsActiveScene(target); }, timeout))
        throw ScriptError("scene '" + target + "' not active after " + Json(timeout).dump() + " s");
    answer["active"] = SceneJson(SceneManager::GetActiveScene());
}

}  // namespace

// The driver keeps these handlers and they refer back to it, so it must stay at the same address
// while they can run.
void CoreVerbs::Register(ScriptDriver& d) {
    d.Add("frames", [&d](const ScriptLine& l, Json& a) { Frames(d, l, a); });
    d.Add("wait", [&d](const ScriptLine& l, Json& a) { Wait(d, l, a); });
    d.Add("scene", SceneVerb);
    d.Add("find", Find);
    d.Add("find-type", FindType);
    d.Add("dump", Dump);
    d.Add("call", Call);
    d.Add("wait-scene", [&d](const ScriptLine& l, Json& a) { WaitScene(d, l, a); });
    d.Add("quit", [&d](const ScriptLine& l, Json&) {
        ScriptDriver::NeedArgs(l, 0, 0, "quit");
        // This only asks for the end; the handler returns normally and leaves the stopping to the
        // driver.
        d.RequestQuit();
    });
}

}  // namespace wm
