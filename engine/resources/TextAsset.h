#pragma once
// A text file by path: <path>.txt, .json, .csv or .bytes, read as it is.

#include <string>

namespace wm {

class TextAsset {
public:
    static constexpr const char* kKind = "text asset";

    std::string path;
    std::string name;
    std::string text;
};

}  // namespace wm
