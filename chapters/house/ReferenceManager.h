#pragma once
// Stand-in of the house controller, as far as the game core and the player call it today:
// the use-ray receiver, the hand-event targets, the map point and the game over, which
// record what reached them.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

class ReferenceManager : public Singleton<ReferenceManager> {
    WM_COMPONENT(ReferenceManager, Singleton<ReferenceManager>)
public:
    // Moves the mini-map marker to the current step's map point.
    void SetMapPoint() { ++mapPointMoves; }
    // The level's time ran out.
    void OnGameOver() { ++gameOvers; }
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    // The use-ray's hit, every frame it rests on a usable object.
    void onItemHit(wm::Collider* hit);
    void OnThrowObject();
    void OnBartending();
    void OnBartendingEnd();
    void OnPickingUp();
    void OnCerilacPickup();
    void OnCerilacFeed();
    void OnPoopedPickedUp();
    void OnPoopedPickedUpEnd();
    void OnToasterAnimEnd();
    void OnPlateFinishEvent();
    void OnPlateSoapPick();
    void OnEFFinishEvent();
    void OnPramPicking();
    void OnBusAnimEnd();
    void OnToothPasteShowEvent();
    void OnToothPasteCompleteEvent();

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    wm::Ref<wm::GameObject> fpsPlayer;  // the player object; the hands take the walker from it
    wm::Ref<wm::ParticleSystem> cerilacBowlParticles;
    int itemHits = 0;  // use-ray hits heard, directly and through the player's event
    wm::Ref<wm::Collider> lastItemHit;
    std::vector<std::string> heard;  // the hand events that reached it, in order
    int mapPointMoves = 0;
    int gameOvers = 0;
    int currentLevel = 0;              // the house level type being played
    wm::Ref<wm::Text> currentTaskMsg;  // the step text at the top of the screen

private:
    int subscription_ = 0;
};
