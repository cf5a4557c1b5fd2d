/*
 * Splits a line into a verb and its arguments in one pass, keeping for each word its unescaped
 * text, whether it was quoted and where it starts. The three lists grow together, so one index
 * serves them all, with the verb at 0.
 */
#include "app/ScriptLine.h"

#include <cctype>
#include <string>

namespace wm {

std::optional<ScriptLine> ScriptLine::Parse(std::string_view line, std::string& error) {
    // The error is carried as C text further on, which would end at the byte.
    if (const size_t nul = line.find('\0'); nul != std::string_view::npos) {
        error = "the line holds a NUL byte at column " + std::to_string(nul + 1) + "; a script is text";
        return std::nullopt;
    }
    ScriptLine parsed;
    parsed.text_ = std::string(line);
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // Tested only where a word would begin, so `a#b` stays one word.
        if (line[i] == '#') break;
        // For a quoted word this is the opening quote, so restFrom returns the quotes and escapes
        // as written.
        parsed.starts_.push_back(i);
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character is kept as it is.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                    continue;
                }
                word += c;
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
            parsed.quoted_.push_back(true);
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
            parsed.quoted_.push_back(false);
        }
        parsed.words_.push_back(std::move(word));
    }
    // `error` is left untouched here, which is how the caller tells a blank line from a malformed
    // one.
    if (parsed.words_.empty()) return std::nullopt;
    return parsed;
}

std::string ScriptLine::restFrom(size_t i) const {
    if (i + 1 >= starts_.size()) return {};
    std::string rest = text_.substr(starts_[i + 1]);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    return rest;
}

}  // namespace wm
