// Prefab files: one object tree, built by path and copied by Instantiate.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzWorld.h"

using wm::fuzz::FuzzWorld;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzWorld::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld::LoadEmptyScene();
    FuzzWorld::WriteContent("assets/resources/fuzz.prefab", std::string_view(reinterpret_cast<const char*>(data), size));
    if (auto prefab = wm::Resources::Load<wm::Prefab>("fuzz")) {
        // A prefab that builds is copied again, through the copy's own reading of it.
        if (wm::GameObject* made = wm::Instantiate(prefab)) {
            try {
                wm::Instantiate(made);
            } catch (const wm::SceneFileError&) {
            }
        }
    }
    FuzzWorld::Clean();
    return 0;
}
