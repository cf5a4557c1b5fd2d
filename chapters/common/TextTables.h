#pragma once
// Reading the chapters' text tables: the lists of texts and the members of a table file,
// each a clear error naming what is wrong.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace text_tables {

inline std::vector<std::string> Strings(const wm::Json& j, const std::string& what) {
    if (!j.is_array()) throw std::runtime_error(what + " is not a list");
    std::vector<std::string> out;
    for (const auto& e : j) {
        if (!e.is_string()) throw std::runtime_error(what + " holds a value that is not a text");
        out.push_back(e.get<std::string>());
    }
    return out;
}

inline const wm::Json& Member(const wm::Json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key)) throw std::runtime_error(where + " has no \"" + key + "\"");
    return j.at(key);
}

// The entries of a table file given per level, {"levels": [{"level": n, ...}, ...]}, by n:
// each level from 0 to `levels` - 1 exactly once. Tables numbered by another member (the
// houses' "type") name it as `key`; with `everyLevel` false a number may be left out (null).
inline std::vector<const wm::Json*> PerLevel(const wm::Json& root, int levels, const std::string& key = "level",
                                             bool everyLevel = true) {
    const wm::Json& list = Member(root, "levels", "the table");
    if (!list.is_array()) throw std::runtime_error("levels is not a list");
    const std::string name = key == "level" ? "level " : "level " + key + " ";
    std::vector<const wm::Json*> byLevel(static_cast<size_t>(levels), nullptr);
    for (const auto& level : list) {
        const wm::Json& id = Member(level, key.c_str(), "a level");
        if (!id.is_number_integer() || id.get<int>() < 0 || id.get<int>() >= levels)
            throw std::runtime_error("a level " + (key == "level" ? std::string("id") : key) +
                                     " is not a whole number from 0 to " + std::to_string(levels - 1));
        const auto n = static_cast<size_t>(id.get<int>());
        if (byLevel[n]) throw std::runtime_error(name + std::to_string(n) + " is given twice");
        byLevel[n] = &level;
    }
    for (size_t n = 0; everyLevel && n < byLevel.size(); ++n)
        if (!byLevel[n]) throw std::runtime_error(name + std::to_string(n) + " is missing");
    return byLevel;
}

}  // namespace text_tables
