#pragma once
// The method names the game asks for by string, gathered where they are written (delayed calls
// in the sources, event bindings in scenes and prefabs, animation events, chat-line requests),
// each with the classes that must offer it, and the check of those names against the engine's
// method tables.

#include <string>
#include <vector>

#include "scenes/GameSources.h"
#include "scenes/SceneCatalog.h"

namespace wm::test {

struct NamedCall {
    std::string file;
    int line = 0;
    std::string how;                     // "Invoke", "onClick", "animation event", "chat line"...
    std::string name;                    // the method asked for
    std::vector<std::string> receivers;  // classes one of which must offer it; none when unknown
    std::string target;                  // who is asked: a class, or an object of a place
};

class NameCalls {
public:
    // Delayed calls whose name is a literal, each resolved to the class it is called on.
    static std::vector<NamedCall> DelayedCalls(const GameSources& sources);
    // The (object, method) entries of the event lists each file writes.
    static std::vector<NamedCall> EventBindings(const SceneCatalog& catalog, const std::string& root);
    // The events each animator's clips send, to the components of the animator's object.
    static std::vector<NamedCall> AnimationEvents(const SceneCatalog& catalog, const std::string& root);
    // The requests chat lines carry, to every class whose code shows the story chat.
    static std::vector<NamedCall> ChatLineEvents(const SceneCatalog& catalog, const std::string& root,
                                                 const GameSources& sources);

    // One line per call that no receiver's method table offers: file, line, class and name.
    static std::vector<std::string> Missing(const std::vector<NamedCall>& calls);

    // The component class a source file belongs to: its name less "_concern" suffixes, or "".
    static std::string OwnerOf(const std::string& file);
};

}  // namespace wm::test
