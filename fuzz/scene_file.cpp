// Scene files: JSON with comments, objects, components and their fields, prefab instances.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ObjectSerializer.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzWorld.h"

using wm::fuzz::FuzzWorld;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A prefab the scene may instance, as the shipped scenes do.
    FuzzWorld::WriteContent("assets/resources/box.prefab",
                            R"({"name": "Box", "components": [{"type": "BoxCollider"}]})");
    FuzzWorld::WriteContent("scenes/fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        wm::SceneManager::LoadNow({"Fuzz", "fuzz.json", 1}, wm::LoadSceneMode::Single);
    } catch (const wm::SceneFileError&) {
        // A broken file is refused with a message; anything else escaping is a fault.
    }
    FuzzWorld::Clean();
    return 0;
}
