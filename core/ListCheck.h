#pragma once
// The load check of a scene list that the code indexes: a list shorter than the code reads is
// refused when the scene is read, with one line naming the field and both lengths.

#include <cstddef>
#include <string>

#include "engine/core/FieldVisitor.h"

inline void RequireAtLeast(const wm::FieldVisitor& v, const char* field, size_t have, size_t need) {
    if (!v.reading() || have >= need) return;
    throw wm::FieldError(std::string("field '") + field + "': needs at least " + std::to_string(need) + " entries, has " +
                         std::to_string(have));
}
