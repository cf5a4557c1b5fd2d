#pragma once
// Stand-in of the shopping controller: the use-ray receiver and the hand-event targets, which record what reached them.

#include <string>
#include <vector>

#include "core/RunningChapter.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

class ReferenceManager_Shoping : public Singleton<ReferenceManager_Shoping> {
    WM_COMPONENT(ReferenceManager_Shoping, Singleton<ReferenceManager_Shoping>)
public:
    void OnAwake() override { RunningChapter::Register(this, Chapter::Shopping); }
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    // The use-ray's hit, every frame it rests on a usable object.
    void onItemHit(wm::Collider* hit);
    void OnAtmRecipt();
    void OnAtmReciptLeft();
    void OnBillFinished();
    // Starts the running shopping level; recorded.
    void OnPositiveButton() { heard.emplace_back("OnPositiveButton"); }

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    int itemHits = 0;  // use-ray hits heard, directly and through the player's event
    wm::Ref<wm::Collider> lastItemHit;
    std::vector<std::string> heard;  // the hand events that reached it, in order

private:
    int subscription_ = 0;
};
