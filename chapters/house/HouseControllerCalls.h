#pragma once
// What the house's doors and rooms ask of the house controller and its sound singleton:
// guidance by slot, step texts, completion, chore flags and the objects it holds, and the
// sounds played at the player. One place, so that a door also works where there is no house.

#include <memory>

namespace wm {
class AudioClip;
class GameObject;
class Transform;
}  // namespace wm

class HouseControllerCalls {
public:
    // Chore flags of the controller that the doors read.
    enum class Flag { BabyBackToCradle, BabyBathed, ChickenInOven };
    // Objects of the controller that the doors switch.
    enum class Held { FridgeShelf, OvenStart, OvenInside, WashingMachineDrum, Diaper1, Diaper2, Diaper3 };

    static bool Present();      // the house controller is in the scene
    static int CurrentLevel();  // its running level type, -1 without it

    static void Glow(int id);      // forced glow of slot id
    static void HintGlow(int id);  // glow that guides only in the chapter's first levels
    static void Unglow(int id);
    static void MapPoint(int id);
    static void Path(int id);
    static void Step(int n);  // step text n of the running level type
    static void ShowCompleteDialog();
    static void OnInstructionComplete();

    static bool Is(Flag flag);
    static void SetCradleDoorOpened(bool value);
    static wm::GameObject* Object(Held which);
    // The washing machine's use target takes uses again (its collider and its pickup).
    static void MakeWashingMachineUsable();

    // The shared pickup clip as a 3-D one-shot at `at`, when the sound singleton has it.
    static void PickupSound(const wm::Transform& at);
    // A clip once at the player's position, through whichever sound singletons exist.
    static void PlayAtPlayer(const std::shared_ptr<const wm::AudioClip>& clip, float volume);
};
