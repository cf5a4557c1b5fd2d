#pragma once
// Stand-in of the house controller: the use-ray receiver and the hand-event targets, which record what reached them.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

class ReferenceManager : public Singleton<ReferenceManager> {
    WM_COMPONENT(ReferenceManager, Singleton<ReferenceManager>)
public:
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

private:
    int subscription_ = 0;
};
