#pragma once
// Relays the named events of the hand and doctor clips to the running chapter controller,
// by a fixed table: the first controller present, each one present, or a single one.

#include "engine/core/MonoBehaviour.h"

class HandAnimEvents : public wm::MonoBehaviour {
    WM_COMPONENT(HandAnimEvents, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    void OnThrowObject();
    void OnBartending();
    void OnBartendingEnd();
    void OnPickingUp();
    void OnCerilacPickup();
    void OnCerilacFeed();
    void OnPoopPickedUp();
    void OnCerilacPoured();
    void OnPoopPickedUpEnd();
    void OnToaserAnimEnd();
    void OnPlateSoapFinish();
    void OnPlateSoapPick();
    void OnEFFinish();
    void OnPramPicking();
    void OnBusAnimEnd();
    void OnToothPasteShowEvent();
    void OnToothPasteCompleteEvent();
    void OnAtmRecipt();
    void OnAtmReciptLeft();
    void OnBillFinished();
    void OnToyGiven();
    void OnToyPickedup();
    void OnInjectionStart();
    void OnInjectionEnd();
    void OnCheckupEnd();
    void OnGivingDrops();
    void OnReciptEnd();
    void OnKidSit();
    void OnGivingDropsEnd();
    void OnSlipPicked();
    void OnSlipPutted();
    void OnDrToyPick();
    void OnDrToyPut();
    void OnBabyRotateUp();
    void OnBabyRotateDown();
    void OnrotationEnd();
    void OnStethoStart();
    void OnStethoFinsih();
    void OnCottonMove();
    void OnInjectionPick();
    void OnInjectionMove();
    void OnStanded();
    void OnTorchPicked();
    void EyeChecking();
    void OnEyeChecked();
    void OnBabyDownStart();
    void OnLayDown();
    void OnAnimationEventInvoked(int id);
};
