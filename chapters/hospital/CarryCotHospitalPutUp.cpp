/*
 * Works as a trigger zone: the player's entry switches it off, completes the instruction and then
 * opens the chat through SayKidSit.
 */
#include "chapters/hospital/CarryCotHospitalPutUp.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/DialogUtils.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(CarryCotHospitalPutUp)

void CarryCotHospitalPutUp::OnTriggerEnter(wm::Collider* other) {
    // Matched by object name, so renaming the player object would silence the zone.
    if (!other || other->gameObject()->name() != "FPS Player") return;
    C* c = Controller();
    if (!c) return;
    SelfOff();
    c->Rotate_to_Position(c->active_kid.get(), c->fpsPlayer.get());
    c->OnInstructionComplete();
    SayKidSit();
}

void CarryCotHospitalPutUp::SayKidSit() {
    C* c = Controller();
    if (!c) return;
    // The chat panel is opened before the chat starts; without the hub the chat is still started.
    if (DialogUtils* hub = DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::CHATING_D, true);
    c->StartChatD(gameObject(), c->active_kid.get(), c->fpsPlayer.get());
}
