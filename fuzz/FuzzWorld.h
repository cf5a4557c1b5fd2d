#pragma once
// The engine as the game runs it, for one fuzz target: a content root and a data folder of
// its own under the temporary folder, no log output, and transfers that can only reach a
// closed port on 127.0.0.1. Each input starts from a clean world.

#include <string>
#include <string_view>

namespace wm::fuzz {

class FuzzWorld {
public:
    // Once, from LLVMFuzzerInitialize.
    static void Start();
    // Writes `text` at `relative` under the content root (scenes/…, assets/resources/…).
    static void WriteContent(const std::string& relative, std::string_view text);
    // A scene with nothing in it, for targets that build objects of their own.
    static void LoadEmptyScene();
    static void WriteData(const std::string& relative, std::string_view text);
    // After each input: every static state back to its start, the data folder empty.
    static void Clean();
};

}  // namespace wm::fuzz
