#pragma once
// Jack as a walker: walks to his next place (or follows the mother when asked) and takes
// his pose there by level; used, he only answers with the pickup sound.

#include <vector>

#include "chapters/hospital/HospitalWalker.h"

class KidPickup_Hospital : public HospitalWalker {
    WM_COMPONENT(KidPickup_Hospital, HospitalWalker)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::Transform>> kid_positions;    // 0 when shown, 1 on arrival
    std::vector<wm::Ref<wm::Transform>> kid_nav_targets;  // the controller walks him to entry 1
    wm::Ref<wm::Transform> target1, target2, target3, target4;

    void OnEnable() override;
    void LateUpdate() override { SetKidDirection(); }
    void PickUpItem() override;

protected:
    bool Arrive() override;

private:
    void TakePose(size_t i);
    void PlaceByLevel(ReferenceManager_Hospital& c);
};
