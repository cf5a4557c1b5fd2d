#pragma once
// One line of a script, split into words. Words with blanks are written in double
// quotes, where \" and \\ escape; `#` outside quotes starts a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

class ScriptLine {
public:
    // Empty when the line holds only blanks or a comment; `error` set when malformed.
    static std::optional<ScriptLine> Parse(std::string_view line, std::string& error);

    const std::string& verb() const { return words_.front(); }
    size_t argCount() const { return words_.size() - 1; }
    const std::string& arg(size_t i) const { return words_.at(i + 1); }
    bool quoted(size_t i) const { return quoted_.at(i + 1); }
    // The raw text from argument i to the end of the line (comments included).
    std::string restFrom(size_t i) const;

private:
    std::vector<std::string> words_;
    std::vector<bool> quoted_;
    std::vector<size_t> starts_;
    std::string text_;
};

}  // namespace wm
