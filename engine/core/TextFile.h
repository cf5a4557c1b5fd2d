#pragma once
// A whole file read into one string of its size, for the data files the engine parses.

#include <filesystem>
#include <optional>
#include <string>

namespace wm {

class TextFile {
public:
    // Nothing when the file cannot be opened or read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace wm
