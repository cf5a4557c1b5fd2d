#pragma once
// The bowl on the table of the first level: the first tap pours the food in, the second takes
// the filled bowl into the hand.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class BowlOnTable : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(BowlOnTable, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnDestroy() override { StopAllCoroutines(); }
    void PickUpItem() override;

    void playBowlPourAnimation(bool val);
    void DisableHandAnim();
    void PlaySuound();

    bool isBowIsEmpty = true;
    int itemCode = 0;

private:
    void Pour();
    void TakeBowl();
    wm::Coroutine Filling();
};
