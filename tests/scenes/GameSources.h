#pragma once
// The game's C++ sources as text, for what a scene check must know of the code: the string
// literals it holds and the fixed names it finds objects by.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wm::test {

struct SourceFile {
    std::string path;  // relative to the content root
    std::string code;  // comments blanked (line breaks kept), literals as written
};

// How a find call looks its name up.
enum class FindKind {
    NameOrPath,  // GameObject::Find: an active object by name anywhere, or a path from a scene root
    RootPath,    // World::FindByPath: a path from a scene root
    Tag,         // FindWithTag, FindGameObjectsWithTag
    ChildPath,   // Transform::Find: a path below the object it is asked of
    DeepName,    // a search of every descendant by name
};

struct FindCall {
    std::string file;
    int line = 0;
    std::string call;  // as written, e.g. "transform()->Find"
    std::string name;  // the literal looked up
    FindKind kind = FindKind::NameOrPath;
    bool onOwnObject = false;  // asked of the calling component's own object
};

class GameSources {
public:
    // The folders of the game's own code, above the engine.
    static inline const std::vector<std::string> kGameFolders = {"core",     "services",  "player", "frontend",
                                                                 "chapters", "minigames", "lowmem", "app"};

    // Every .h and .cpp under `folders` of `root`; a folder that does not exist is skipped.
    static GameSources Read(const std::string& root, const std::vector<std::string>& folders);
    // The same for one text, as if it were the file `path` (for tests of the scanner).
    static GameSources FromText(const std::string& path, const std::string& text);

    const std::vector<SourceFile>& files() const { return files_; }
    const SourceFile* File(std::string_view path) const;
    std::set<std::string> Literals() const;
    // The component classes the files declare (`WM_COMPONENT(Name, Base)`).
    std::set<std::string> DeclaredComponents() const;
    // The find calls whose name is a literal, directly or through a constant of the same file.
    std::vector<FindCall> FindCalls() const;

    // Comments blanked, so that code in a comment is not taken for code.
    static std::string StripComments(const std::string& text);
    // The top-level arguments, trimmed, of the call whose '(' stands at `open` in `code`.
    static std::vector<std::string> Arguments(const std::string& code, size_t open);
    // The line, from 1, that offset `at` of `code` stands on.
    static int LineOf(const std::string& code, size_t at);

private:
    std::vector<SourceFile> files_;
};

}  // namespace wm::test
