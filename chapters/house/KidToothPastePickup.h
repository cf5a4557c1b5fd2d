#pragma once
// The kid of the tooth-brush level: he walks to the washbasin once his mother is in the baby
// room, faces it, and takes the brush with the paste on it.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

namespace wm {
class NavMeshAgent;
class Transform;
}  // namespace wm
class Kid;

class KidToothPastePickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(KidToothPastePickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void PickUpItem() override;
    void PlayKidWalkAnim();

    glm::vec3 position_1{0}, rotation_1{0}, scale_1{1}, position_2{0}, rotation_2{0}, scale_2{1};
    wm::Ref<wm::Transform> target1;
    int id = 29;

private:
    void PlaceAt(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale);
    wm::NavMeshAgent* Agent() const;
    Kid* Animations() const;
};
