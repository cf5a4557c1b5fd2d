#pragma once
// One gift of the throw game's gifts panel: the fill that shows how near it is and the
// stars that turn behind it.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace ThrowGame {

class GiftReferences : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(GiftReferences, wm::MonoBehaviour, "GiftReferences")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Image> progressSlider;
    wm::Ref<wm::Transform> stars;

    void FixedUpdate() override;
};

}  // namespace ThrowGame
