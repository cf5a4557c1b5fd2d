/*
 * Starts a hand wash when the player uses a wash spot and the house's state calls for one. The
 * name of the game object decides which of two animations runs.
 */
#include "lowmem/WashHandPickupLED.h"

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "lowmem/ReferenceManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(WashHandPickupLED)

namespace {
using VC = VariableConstants;
}  // namespace

void WashHandPickupLED::visit(wm::FieldVisitor& v) { v.field("id", id); }

void WashHandPickupLED::Start() { myTransform = transform(); }

void WashHandPickupLED::PickUpItem() {
    ReferenceManagerLED* house = ReferenceManagerLED::Instance();
    if (!house) return;
    // A poop counts only once it is flushed: isPooped alone leaves `dirty` false. On the chicken
    // oven level the wash is open at any time.
    const bool dirty = house->isThrownToBasket || (house->isPooped && house->isPoopFlushed) ||
                       house->currentLevel == VC::LEVEL_CHICKEN_OVEN;
    if (!dirty) return;
    const std::string& name = gameObject()->name();
    // Names must match exactly, so renaming the object in the scene turns the spot off. This one
    // skips the glow change and the logged event below.
    if (name == "WashEmptyHand2") return house->StartWashHandAnim3();
    if (name != "WashEmptyHand") return;
    house->EnableGlow(3, false);
    if (house->currentLevel == VC::LEVEL_DIAPER_CHANGE_SIMPLE) VC::LogFBEvent("L2_HandsWashed");
    house->StartWashHandAnim();
}

}  // namespace led
