#pragma once
// One of the two volumes at the house door: crossing from one to the other tells whether the
// mother is inside, and shows the house's exterior while she is out.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

class MomHouseInOutTrigger : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(MomHouseInOutTrigger, wm::MonoBehaviour)
public:
    static constexpr int kInner = 0, kOuter = 1;

    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(wm::Collider* other) override;
    // Force the outside and the inside state.
    void ShowHomeExt();
    void HideHomeExt();

    wm::Ref<wm::GameObject> home_exterier;  // the house seen from outside
    int id = kInner;

    static inline wm::Ref<MomHouseInOutTrigger> Instance;  // the last one created
    static inline bool is_player_in_the_house = true;
    static inline bool is_collider_1_enter = false;  // the inner volume was entered last
    static inline bool is_collider_2_enter = false;  // the outer volume was entered last
    // A level reset forgets a half-made crossing, not where the mother is.
    static void ClearCrossing() { is_collider_1_enter = is_collider_2_enter = false; }
    static void Reset();

private:
    void SetInside(bool inside);
};
