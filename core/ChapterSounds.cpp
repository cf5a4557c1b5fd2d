/*
 * Finds the sound singletons by interface: ChapterSounds is not a component type, so every active
 * MonoBehaviour is fetched and cast to it. The pointers are not owned and should not be kept.
 */
#include "core/ChapterSounds.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

std::vector<ChapterSounds*> ChapterSounds::Each() {
    std::vector<ChapterSounds*> found;
    for (wm::Component* c : wm::World::FindObjectsOfType(wm::MonoBehaviour::StaticType(), false))
        if (auto* sounds = dynamic_cast<ChapterSounds*>(c); sounds) found.push_back(sounds);
    return found;
}

void ChapterSounds::ApplyToEach(bool muted) {
    for (ChapterSounds* sounds : Each()) sounds->ApplySoundSetting(muted);
}
