#include "scenes/NameCalls.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/ObjectSerializer.h"
#include "engine/core/TypeInfo.h"

namespace wm::test {

namespace {

// The engine's bases: a call on one of these says nothing of the class behind it.
bool IsGenericBase(const std::string& type) {
    return type == "MonoBehaviour" || type == "Behaviour" || type == "Component";
}

bool IsClass(const std::string& type) { return TypeInfo::FindByName(type) != nullptr; }

// The names a delayed call's first argument gives: one literal, or the two of `c ? "a" : "b"`.
std::vector<std::string> LiteralNames(const std::string& arg) {
    static const std::regex one(R"re(^"(\w+)"$)re");
    static const std::regex either(R"re(^[^"?]+\?\s*"(\w+)"\s*:\s*"(\w+)"$)re");
    std::smatch m;
    if (std::regex_match(arg, m, one)) return {m[1].str()};
    if (std::regex_match(arg, m, either)) return {m[1].str(), m[2].str()};
    return {};
}

// The last match of `pattern` in `code` before `end`, or an empty match.
std::smatch LastBefore(const std::string& code, size_t end, const std::regex& pattern) {
    std::smatch last;
    for (auto it = std::sregex_iterator(code.begin(), code.begin() + static_cast<long>(end), pattern);
         it != std::sregex_iterator(); ++it)
        last = *it;
    return last;
}

// The class a variable of the file is declared with, nearest before `at`: `Ref<C> v`,
// `v = Ref<C>(…)`, `C* v`, `C& v`, `auto* v = C::Instance()`.
std::string DeclaredType(const std::string& code, size_t at, const std::string& variable) {
    const std::string v = "\\b" + variable + "\\b";
    const std::vector<std::regex> forms = {
        std::regex(R"(Ref<\s*(?:\w+::)*(\w+)\s*>\s*)" + v),
        std::regex(v + R"(\s*=\s*(?:\w+::)*Ref<\s*(?:\w+::)*(\w+)\s*>)"),
        std::regex(R"(\bauto\s*[*&]?\s*)" + v + R"(\s*=\s*(\w+)::Instance\s*\()"),
        std::regex(R"(\b(\w+)\s*[*&]\s*)" + v),
    };
    for (const std::regex& form : forms) {
        const std::smatch m = LastBefore(code, at, form);
        if (!m.empty()) return m[1].str();
    }
    return "";
}

// Splits a parameter list at its top-level commas.
std::vector<std::string> Parameters(const std::string& list) {
    std::vector<std::string> out(1);
    int depth = 0;
    for (char c : list) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (c == ',' && depth == 0)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// A helper that is handed the component (`Helper::Function(*this, …)`) and calls on it: the
// classes of the callers that hand over their own component as parameter `variable`.
std::vector<std::string> HandedOverBy(const GameSources& sources, const SourceFile& file, size_t at,
                                      const std::string& variable) {
    static const std::regex function(R"((\w+)\s*\(([^()]*)\)\s*(?:const\s*)?\{)");
    static const std::regex helper(R"(\b(?:class|struct)\s+(\w+))");
    const std::regex word("\\b" + variable + "\\b");
    std::string name;
    int index = -1;
    for (auto it = std::sregex_iterator(file.code.begin(), file.code.begin() + static_cast<long>(at), function);
         it != std::sregex_iterator(); ++it) {
        const std::vector<std::string> params = Parameters((*it)[2].str());
        for (size_t i = 0; i < params.size(); ++i)
            if (std::regex_search(params[i], word)) {
                name = (*it)[1].str();
                index = static_cast<int>(i);
            }
    }
    const std::smatch owner = LastBefore(file.code, at, helper);
    if (index < 0 || owner.empty()) return {};
    const std::regex call("\\b" + owner[1].str() + "::" + name + "\\s*\\(");
    std::vector<std::string> classes;
    for (const SourceFile& f : sources.files())
        for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), call); it != std::sregex_iterator(); ++it) {
            const auto args = GameSources::Arguments(f.code, static_cast<size_t>(it->position() + it->length() - 1));
            const bool own = static_cast<size_t>(index) < args.size() && (args[index] == "*this" || args[index] == "this");
            const std::string cls = NameCalls::OwnerOf(f.path);
            if (own && !cls.empty() && std::find(classes.begin(), classes.end(), cls) == classes.end())
                classes.push_back(cls);
        }
    return classes;
}

// The class a source file belongs to; for a template base every class built on it, since a
// call the base makes on itself lands on the chapter's own class.
std::vector<std::string> OwnersOf(const GameSources& sources, const std::string& path) {
    const std::string owner = NameCalls::OwnerOf(path);
    if (owner.empty()) return {};
    const std::regex derived("class\\s+(\\w+)\\s*:\\s*public\\s+" + owner + "\\s*<");
    std::vector<std::string> built;
    for (const SourceFile& f : sources.files()) {
        if (f.code.find("public " + owner) == std::string::npos) continue;  // the regex is slow
        for (std::sregex_iterator m(f.code.begin(), f.code.end(), derived), end; m != end; ++m)
            if (std::find(built.begin(), built.end(), (*m)[1].str()) == built.end()) built.push_back((*m)[1]);
    }
    return built.empty() ? std::vector<std::string>{owner} : built;
}

// Whether a class built on template base `owner` makes the base's operation that holds `at`:
// a class that instantiates only the base's operations it runs answers for those alone.
bool Makes(const GameSources& sources, const std::string& cls, const std::string& owner, const SourceFile& file,
           size_t at) {
    std::string listed;
    for (const SourceFile& f : sources.files())
        if (f.code.find("template void " + owner + "<" + cls + ">::") != std::string::npos) listed += f.code;
    if (listed.empty()) return true;  // the whole base is made
    static const std::regex operation(R"re(<C>::(\w+)\()re");
    std::string name;
    const std::string before = file.code.substr(0, at);
    for (std::sregex_iterator m(before.begin(), before.end(), operation), end; m != end; ++m) name = (*m)[1];
    return !name.empty() && listed.find(owner + "<" + cls + ">::" + name + "(") != std::string::npos;
}

// The classes a delayed call in `file` at `at` is made on, each of which must offer the name.
std::vector<std::string> CalledOn(const GameSources& sources, const SourceFile& file, size_t at,
                                  const std::string& variable) {
    if (variable.empty() || variable == "this") {
        std::vector<std::string> owners = OwnersOf(sources, file.path);
        const std::string owner = NameCalls::OwnerOf(file.path);
        std::erase_if(owners, [&](const std::string& cls) {
            return cls != owner && !Makes(sources, cls, owner, file, at);
        });
        return owners;
    }
    const std::string type = DeclaredType(file.code, at, variable);
    if (IsGenericBase(type)) return HandedOverBy(sources, file, at, variable);
    if (IsClass(type)) return {type};
    return {};
}

std::string ReadText(const std::string& root, const std::string& relative) {
    std::ifstream in(std::filesystem::path(root) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Line numbers in the data files: the line of the n-th `"key": "value"` of a file.
class DataLines {
public:
    explicit DataLines(std::string root) : root_(std::move(root)) {}

    int Nth(const std::string& file, const std::string& key, const std::string& value, int n) {
        const std::string& text = Text(file);
        const std::regex pair("\"" + key + "\"\\s*:\\s*\"" + value + "\"");
        int seen = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it)
            if (seen++ == n) return GameSources::LineOf(text, static_cast<size_t>(it->position()));
        return 0;
    }
    // The n-th of that pair so far: the position among the file's equal pairs, in reading order.
    int Next(const std::string& file, const std::string& key, const std::string& value) {
        return Nth(file, key, value, seen_[file + "\n" + key + "\n" + value]++);
    }

private:
    const std::string& Text(const std::string& file) {
        auto it = texts_.find(file);
        if (it == texts_.end()) it = texts_.emplace(file, ReadText(root_, file)).first;
        return it->second;
    }
    std::string root_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, int> seen_;
};

// Every object entry of the form {"target": …, "method": …} in a component's fields, with
// the field that holds it.
void ForEachBinding(const Json& j, const std::string& field, const std::function<void(const Json&, const std::string&)>& f) {
    if (j.is_object()) {
        if (j.contains("method") && j["method"].is_string() && j.contains("target")) return f(j, field);
        for (auto it = j.begin(); it != j.end(); ++it) ForEachBinding(it.value(), it.key(), f);
    } else if (j.is_array()) {
        for (const Json& v : j) ForEachBinding(v, field, f);
    }
}

void ForEachString(const Json& j, const std::string& key, const std::function<void(const std::string&)>& f) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == key && it.value().is_string()) f(it.value().get<std::string>());
            ForEachString(it.value(), key, f);
        }
    } else if (j.is_array()) {
        for (const Json& v : j) ForEachString(v, key, f);
    }
}

// The object at `path` in the place, else in a scene (a reference may name one kept loaded).
const CatalogObject* FindObject(const SceneCatalog& catalog, const CatalogPlace& place, const std::string& path,
                                const CatalogPlace** where) {
    auto in = [&](const CatalogPlace& p) -> const CatalogObject* {
        for (const CatalogObject& o : p.objects)
            if (o.path == path) return &o;
        return nullptr;
    };
    *where = &place;
    if (const CatalogObject* o = in(place)) return o;
    for (const CatalogPlace& p : catalog.places()) {
        if (p.name.starts_with("prefab ")) continue;
        *where = &p;
        if (const CatalogObject* o = in(p)) return o;
    }
    return nullptr;
}

std::string ObjectName(const CatalogPlace& place, const CatalogObject& object) {
    return "object " + object.path + " (" + place.name + ")";
}

// Calls `f(place, object, fields)` for each component of `type` in the catalog.
void ForEachComponent(const SceneCatalog& catalog, const std::string& type,
                      const std::function<void(const CatalogPlace&, const CatalogObject&, const Json&)>& f) {
    for (const CatalogPlace& place : catalog.places())
        for (const CatalogObject& object : place.objects)
            for (size_t i = 0; i < object.types.size(); ++i)
                if (object.types[i] == type) f(place, object, object.fields[i]);
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

}  // namespace

std::string NameCalls::OwnerOf(const std::string& file) {
    std::string stem = file.substr(file.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    // Folders whose classes live in a namespace register the dotted name.
    static const std::vector<std::pair<std::string, std::string>> namespaced = {
        {"minigames/arcade/runner/", "RunnerGame."},
        {"minigames/arcade/stacking/", "DiaperGame."},
        {"minigames/arcade/waterslide/", "WaterSlide."},
        {"minigames/throw/", "ThrowGame."}};
    for (const auto& [folder, prefix] : namespaced)
        if (file.starts_with(folder)) {
            const std::string own = stem.substr(0, stem.find('_'));
            if (IsClass(prefix + own)) return prefix + own;
        }
    while (!IsClass(stem) || IsGenericBase(stem)) {
        const size_t cut = stem.find_last_of('_');
        if (cut == std::string::npos) return "";
        stem = stem.substr(0, cut);
    }
    return stem;
}

std::vector<NamedCall> NameCalls::DelayedCalls(const GameSources& sources) {
    static const std::regex site(R"((?:\b(\w+)\s*(?:->|\.)\s*)?\b(Invoke|InvokeRepeating|CancelInvoke|IsInvoking)\s*\()");
    std::vector<NamedCall> calls;
    for (const SourceFile& f : sources.files())
        for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), site); it != std::sregex_iterator(); ++it) {
            const size_t at = static_cast<size_t>(it->position());
            const auto args = GameSources::Arguments(f.code, at + static_cast<size_t>(it->length()) - 1);
            if (args.empty()) continue;
            const std::vector<std::string> names = LiteralNames(args[0]);
            if (names.empty()) continue;  // a name made at run time: the data it comes from is checked
            const std::string variable = (*it)[1].str();
            const std::vector<std::string> classes = CalledOn(sources, f, at, variable);
            for (const std::string& name : names) {
                NamedCall call{f.path, GameSources::LineOf(f.code, at), (*it)[2].str(), name, {}, ""};
                if (classes.empty()) {
                    call.target = variable.empty() ? "its own class" : "'" + variable + "'";
                    calls.push_back(call);
                }
                for (const std::string& cls : classes) {
                    call.receivers = {cls};
                    call.target = cls;
                    calls.push_back(call);
                }
            }
        }
    return calls;
}

std::vector<NamedCall> NameCalls::EventBindings(const SceneCatalog& catalog, const std::string& root) {
    DataLines lines(root);
    std::vector<NamedCall> calls;
    for (const CatalogPlace& place : catalog.places())
        for (const CatalogObject& object : place.objects) {
            if (object.file != place.file) continue;  // a prefab's copy: read in the prefab's own place
            for (const Json& fields : object.fields)
                ForEachBinding(fields, "", [&](const Json& entry, const std::string& field) {
                    const std::string method = entry["method"].get<std::string>();
                    const std::string path = entry["target"].is_string() ? entry["target"].get<std::string>() : "";
                    NamedCall call{place.file, lines.Next(place.file, "method", method), field, method, {},
                                   "object " + path + " (" + place.name + ")"};
                    const CatalogPlace* where = nullptr;
                    if (const CatalogObject* target = FindObject(catalog, place, path, &where)) {
                        call.receivers = target->types;
                        call.target = ObjectName(*where, *target);
                    }
                    calls.push_back(call);
                });
        }
    return calls;
}

std::vector<NamedCall> NameCalls::AnimationEvents(const SceneCatalog& catalog, const std::string& root) {
    DataLines lines(root);
    std::vector<NamedCall> calls;
    std::set<std::string> seen;
    ForEachComponent(catalog, "Animator", [&](const CatalogPlace& place, const CatalogObject& object, const Json& fields) {
        if (!fields.is_object() || !fields.contains("controller")) return;
        const Json& controller = fields["controller"];
        std::string file = object.file;
        Json data = controller;
        if (controller.is_string()) {
            file = "assets/animators/" + controller.get<std::string>() + ".json";
            data = ObjectSerializer::Parse(ReadText(root, file), file);
        }
        if (!data.contains("clips")) return;
        for (const Json& clip : data["clips"])
            for (const Json& event : clip.value("events", Json::array())) {
                const std::string name = event.value("function", std::string());
                NamedCall call{file, lines.Nth(file, "function", name, 0), "animation event", name, object.types,
                               ObjectName(place, object)};
                if (seen.insert(file + "\n" + name + "\n" + Join(object.types)).second) calls.push_back(call);
            }
    });
    return calls;
}

std::vector<NamedCall> NameCalls::ChatLineEvents(const SceneCatalog& catalog, const std::string& root,
                                                 const GameSources& sources) {
    static const std::regex shows(R"((?:->|\.)\s*ShowChatDialog3d\s*\()");
    // Plays the plan's chat but lets its lines' requests go unheard (the night logs the names it
    // does not know; its kid, who greets, is still to come).
    static const std::vector<std::string> deaf = {"DogLevelManager", "NC_LevelManager"};
    std::vector<std::string> showers;
    for (const SourceFile& f : sources.files()) {
        if (!std::regex_search(f.code, shows)) continue;
        for (const std::string& cls : OwnersOf(sources, f.path))
            if (std::find(showers.begin(), showers.end(), cls) == showers.end() &&
                std::find(deaf.begin(), deaf.end(), cls) == deaf.end())
                showers.push_back(cls);
    }
    DataLines lines(root);
    std::vector<NamedCall> calls;
    std::set<std::string> seen;
    ForEachComponent(catalog, "ChatingDialog3D", [&](const CatalogPlace&, const CatalogObject& object, const Json& fields) {
        ForEachString(fields, "EventName", [&](const std::string& name) {
            if (name.empty() || !seen.insert(object.file + "\n" + name).second) return;
            for (const std::string& cls : showers)
                calls.push_back({object.file, lines.Nth(object.file, "EventName", name, 0), "chat line", name, {cls},
                                 cls});
        });
    });
    return calls;
}

std::vector<std::string> NameCalls::Missing(const std::vector<NamedCall>& calls) {
    std::vector<std::string> problems;
    for (const NamedCall& call : calls) {
        const std::string where = call.file + ":" + std::to_string(call.line) + ": " + call.how + " \"" + call.name + "\" ";
        if (call.receivers.empty()) {
            problems.push_back(where + "asks " + call.target + ", whose class cannot be told");
            continue;
        }
        const bool offered = std::any_of(call.receivers.begin(), call.receivers.end(), [&](const std::string& type) {
            const TypeInfo* info = TypeInfo::FindByName(type);
            return info && info->FindMethod(call.name);
        });
        if (offered) continue;
        problems.push_back(where + "asks " + call.target + ", but " +
                           (call.receivers.size() == 1 ? call.receivers[0] + " does not register it"
                                                       : "none of " + Join(call.receivers) + " registers it"));
    }
    return problems;
}

}  // namespace wm::test
