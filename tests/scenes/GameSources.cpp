/*
 * Scans C++ source as text, without a compiler, for string literals, declared components and
 * object searches whose name is known from the source. Read and FromText store each file with its
 * comments already blanked, and the later queries work on that stored text. FindCalls matches the
 * call patterns, splits the arguments with Arguments, and resolves the name from a literal or a
 * constant of the same file. Blanking keeps lengths and newlines, so an offset in the stored text
 * still gives the right line number.
 */
#include "scenes/GameSources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace wm::test {

namespace {

namespace fs = std::filesystem;

// Calls `literal(begin, end)` for each string literal's contents in `code` (comments
// already blanked); char literals and digit separators are stepped over.
void ForEachLiteral(const std::string& code, const std::function<void(size_t, size_t)>& literal) {
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(code[i - 1]))) continue;  // 1'000
        // A raw string ends at its own delimiter, not at the next quote. For R"re(ab)re" the
        // closing text is )re" and the callback gets the range of ab; i then lands on the last
        // quote, and the loop steps past it.
        if (c == 'R' && code.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(code[i - 1]))) {
            const size_t open = code.find('(', i);
            if (open == std::string::npos) return;
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const size_t end = code.find(close, open);
            if (end == std::string::npos) return;
            literal(open + 1, end);
            i = end + close.size() - 1;
            continue;
        }
        if (c != '"' && c != '\'') continue;
        size_t j = i + 1;
        while (j < code.size() && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
        // Char literals are walked through only so that a quote inside one, as in '"', does not
        // open a string. An escape at the very end can push j one past the text, hence the min.
        if (c == '"') literal(i + 1, std::min(j, code.size()));
        i = j;
    }
}

// \n and \t become control characters; after another backslash the next character is kept as it
// is, so \" gives a plain quote. A lone backslash at the end stays.
std::string Unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[++i];
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    return out;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// A single string literal as the whole argument, or a constant of the file holding one.
bool LiteralValue(const std::string& arg, const std::map<std::string, std::string>& constants, std::string& value) {
    // Quotes inside must be escaped, so two adjacent literals or a concatenation do not match and
    // the argument counts as unknown.
    static const std::regex literal(R"re(^"((?:[^"\\]|\\.)*)"$)re");
    std::smatch m;
    if (std::regex_match(arg, m, literal)) {
        value = Unescape(m[1].str());
        return true;
    }
    auto it = constants.find(arg);
    if (it == constants.end()) return false;
    value = it->second;
    return true;
}

std::map<std::string, std::string> Constants(const std::string& code) {
    static const std::regex constant(R"re(\b(\w+)\s*(?:\[\s*\])?\s*=\s*"((?:[^"\\]|\\.)*)"\s*;)re");
    std::map<std::string, std::string> found;
    // Values are stored unescaped, ready to compare with a literal's. When a name is assigned
    // twice in a file, emplace keeps the first.
    for (auto it = std::sregex_iterator(code.begin(), code.end(), constant); it != std::sregex_iterator(); ++it)
        found.emplace((*it)[1].str(), Unescape((*it)[2].str()));
    return found;
}

struct CallForm {
    std::regex pattern;
    size_t arg;
    FindKind kind;
};

const std::vector<CallForm>& CallForms() {
    // Each pattern must end at the opening parenthesis, because FindCalls takes the last matched
    // character as the start of the arguments. The number is the index of the name: 0 for
    // Find("Door"), 1 for FindBone(transform(), "Hand").
    static const std::vector<CallForm> forms = {
        {std::regex(R"(\bGameObject::Find\s*\()"), 0, FindKind::NameOrPath},
        {std::regex(R"(\bWorld::FindByPath\s*\()"), 0, FindKind::RootPath},
        {std::regex(R"(\b(?:FindWithTag|FindGameObjectsWithTag)\s*\()"), 0, FindKind::Tag},
        {std::regex(R"((?:->|\.)Find\s*\()"), 0, FindKind::ChildPath},
        // The game's own searches of a whole subtree by name.
        {std::regex(R"(\b(?:FindInChildren|FindBone)\s*\()"), 1, FindKind::DeepName},
    };
    return forms;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Whether the call at `at` asks the component's own object: `transform()->Find(…)`,
// `FindBone(transform(), …)`.
bool OnOwnObject(const std::string& code, size_t at, const CallForm& form, const std::vector<std::string>& args) {
    if (form.kind == FindKind::DeepName) return !args.empty() && args[0] == "transform()";
    // The match starts at the arrow or dot, so the object asked is the text just before it; 40
    // characters are enough to hold transform() and the character ahead of it.
    const std::string before = Trim(std::string_view(code).substr(at > 40 ? at - 40 : 0, at > 40 ? 40 : at));
    if (!EndsWith(before, "transform()")) return false;
    // `other->transform()->Find` asks another object.
    const size_t start = before.size() - std::string_view("transform()").size();
    return start == 0 || (before[start - 1] != '>' && before[start - 1] != '.');
}

}  // namespace

// Comment characters become spaces instead of being removed, which keeps offsets and line numbers
// equal to the source's.
std::string GameSources::StripComments(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1]))))) {
            // Literals are stepped over so that the slashes in "a//b" do not start a comment. The
            // loop stops on the closing quote, or at the line's end if there is none.
            for (++i; i < out.size() && out[i] != c && out[i] != '\n'; i += out[i] == '\\' ? 2 : 1) {
            }
            continue;
        }
        if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            // An unclosed block comment blanks everything to the end of the text.
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The outer loop adds one again, so step back to avoid skipping the character right
            // after the comment.
            --i;
        }
    }
    return out;
}

// `open` must be the index of the opening parenthesis, which brings depth to 1. From (f(a, b),
// "x,y") come f(a, b) and "x,y", since commas in nested brackets or strings do not split. Empty
// parentheses give one empty argument, not none.
std::vector<std::string> GameSources::Arguments(const std::string& code, size_t open) {
    std::vector<std::string> args;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            for (++i; i < code.size() && code[i] != '"'; i += code[i] == '\\' ? 2 : 1) {
            }
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if ((c == ',' && depth == 1) || depth == 0) {
            args.push_back(Trim(std::string_view(code).substr(start, i - start)));
            start = i + 1;
        }
        if (depth == 0) break;
    }
    return args;
}

int GameSources::LineOf(const std::string& code, size_t at) {
    // Lines count from 1, and an offset past the end is clamped to the last line.
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(std::min(at, code.size())), '\n'));
}

GameSources GameSources::Read(const std::string& root, const std::vector<std::string>& folders) {
    GameSources sources;
    for (const std::string& folder : folders) {
        const fs::path dir = fs::path(root) / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".ipp")) continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            sources.files_.push_back({fs::relative(entry.path(), root).string(), StripComments(text.str())});
        }
    }
    // Directory iteration has no fixed order; sorting makes the results the same on each run and
    // machine.
    std::sort(sources.files_.begin(), sources.files_.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return sources;
}

GameSources GameSources::FromText(const std::string& path, const std::string& text) {
    GameSources sources;
    sources.files_.push_back({path, StripComments(text)});
    return sources;
}

// The path must match the stored one exactly, relative to the root given to Read. The pointer
// refers into this object, so it must not outlive it.
const SourceFile* GameSources::File(std::string_view path) const {
    for (const SourceFile& f : files_)
        if (f.path == path) return &f;
    return nullptr;
}

std::set<std::string> GameSources::Literals() const {
    std::set<std::string> found;
    for (const SourceFile& f : files_)
        ForEachLiteral(f.code, [&](size_t b, size_t e) { found.insert(Unescape(f.code.substr(b, e - b))); });
    return found;
}

std::set<std::string> GameSources::DeclaredComponents() const {
    // Takes the macro's first argument, and only where a comma follows it.
    static const std::regex declaration(R"(\bWM_COMPONENT\(\s*(\w+)\s*,)");
    std::set<std::string> found;
    for (const SourceFile& f : files_)
        for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), declaration); it != std::sregex_iterator();
             ++it)
            found.insert((*it)[1].str());
    return found;
}

std::vector<FindCall> GameSources::FindCalls() const {
    std::vector<FindCall> calls;
    for (const SourceFile& f : files_) {
        // Constants are gathered per file, so a name defined in another file stays unresolved.
        const std::map<std::string, std::string> constants = Constants(f.code);
        for (const CallForm& form : CallForms())
            for (auto it = std::sregex_iterator(f.code.begin(), f.code.end(), form.pattern);
                 it != std::sregex_iterator(); ++it) {
                const size_t at = static_cast<size_t>(it->position());
                const size_t open = at + it->length() - 1;
                const std::vector<std::string> args = Arguments(f.code, open);
                std::string name;
                // A call whose name is built at run time, or held in a variable with no literal
                // value in this file, is left out of the result.
                if (args.size() <= form.arg || !LiteralValue(args[form.arg], constants, name)) continue;
                FindCall call;
                call.file = f.path;
                call.line = LineOf(f.code, at);
                // Drops the parenthesis from the matched text, so "->Find(" is reported as
                // "->Find".
                call.call = Trim(it->str().substr(0, it->length() - 1));
                call.name = name;
                call.kind = form.kind;
                call.onOwnObject = OnOwnObject(f.code, at, form, args);
                calls.push_back(call);
            }
    }
    return calls;
}

}  // namespace wm::test
