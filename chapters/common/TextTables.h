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

}  // namespace text_tables
