#pragma once
// A component that writes each lifecycle callback it gets into the journal, and can run a
// hook inside any of them to poke the object model mid-callback.

#include <functional>
#include <map>

#include "support/EngineFixture.h"

namespace wm::test {

class Recorder : public MonoBehaviour {
    WM_COMPONENT(Recorder, MonoBehaviour)
public:
    static void BindMethods(MethodTable& t) {
        t.Add("Ping", &Recorder::Ping);
        t.Add("Count", &Recorder::Count);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Count(int n) { Note("Count" + std::to_string(n)); }

    std::map<std::string, std::function<void(Recorder*)>> hooks;
    Ref<GameObject> other;
    int number = 0;
    void visit(FieldVisitor& v) override {
        v.field("other", other);
        v.field("number", number);
    }

private:
    void Note(const std::string& what) {
        Journal().push_back(GetName() + "." + what);
        if (auto it = hooks.find(what); it != hooks.end()) it->second(this);
    }
};

// Only the calls of one callback kind, in order.
inline std::vector<std::string> Only(const std::string& callback) {
    std::vector<std::string> out;
    for (const auto& e : Journal())
        if (e.size() > callback.size() && e.compare(e.size() - callback.size(), callback.size(), callback) == 0 &&
            e[e.size() - callback.size() - 1] == '.')
            out.push_back(e);
    return out;
}

}  // namespace wm::test
