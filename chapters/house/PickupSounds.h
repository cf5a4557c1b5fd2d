#pragma once
// The feedback sounds of the house's usable objects: the shared pickup clip (or another
// clip) once as a 3-D sound at the object, and the 3-D error clip; silent while the sound
// setting is off or the house is muted.

#include <memory>

#include <glm/glm.hpp>

namespace wm {
class AudioClip;
}

class PickupSounds {
public:
    static constexpr float kPickupVolume = 0.75f;
    static constexpr float kErrorVolume = 0.9f;

    static void PickupAt(const glm::vec3& position);
    static void DishAt(const glm::vec3& position);
    static void ErrorAt(const glm::vec3& position);
    // The interface error click, through the game manager.
    static void ErrorClick();
    static void ClipAt(const std::shared_ptr<const wm::AudioClip>& clip, const glm::vec3& position, float volume);
};
