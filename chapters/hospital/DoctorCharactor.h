#pragma once
// The doctor's animation commands on its own animator, and its scene poses.

#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace wm {
class Animator;
class Transform;
}  // namespace wm

class DoctorCharactor : public wm::MonoBehaviour {
    WM_COMPONENT(DoctorCharactor, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // 0 seated (and the start of the walk to the bed), 1 the end of that walk, 2 standing for
    // the injection, 3 writing the prescription.
    std::vector<wm::Ref<wm::Transform>> positions;
    static constexpr size_t kPoses = 4;

    void PlayBabyCheckupAnim(bool val);
    void StopAllAnims();
    void PlayBabyCheckEyeAnim(bool val);
    void PlayStandingUpAnim() { Trigger("is_sit_to_stand"); }
    void PlayTorchPickUpAnim() { Trigger("is_picking_torch"); }
    void PlayPickingToyAnim() { Trigger("is_sit_picking_toy"); }
    void PlayDoctorInjectionAnim();
    void PlayDoctorCottonAnim() { Trigger("is_applying_cotton"); }
    void PlayDoctorIdleStandAnim();
    void PlayDoctorIdleSitAnim();
    void PlayDoctorWritingAnim(bool val);
    void PlayDoctorHiAnim() { Trigger("is_sit_hi"); }
    // The pose `positions[id]`, locally; an id the list lacks leaves the doctor where it is.
    void SetCharactorPosition(int id);

private:
    wm::Animator* Anim() const;
    void Set(const char* name, bool value) const;
    void Trigger(const char* name) const;
};
