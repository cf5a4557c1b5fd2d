#pragma once
// A quick reader for the JSON of scene, prefab and resource files (comments allowed), giving
// the same values as the JSON library's parser: the same types, numbers, strings and, for a
// key given twice, the last value at the first key's place. It gives nothing for text it does
// not take, well formed or not (broken, or nested deeper than it goes); the library's parser
// then reads it and words the error.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wm {

using Json = nlohmann::ordered_json;

class JsonReader {
public:
    static std::optional<Json> Read(std::string_view text);
    // Lets a tree go leaves first, quicker than the library's teardown, which moves every
    // member onto a stack of its own before it frees it. `json` is left an empty container.
    static void Release(Json& json);
};

}  // namespace wm
