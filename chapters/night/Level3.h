#pragma once
// Night level 3, the teddy bear, feeder and blanket: the bear given to the drinking baby, the
// feeder taken back to the kitchen, a blanket from the wardrobe laid over the baby, who sleeps.

#include "chapters/night/NC_LevelScript.h"

class Level3 : public NC_LevelScript {
    WM_COMPONENT(Level3, NC_LevelScript)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj feeder_hand, feeder_kitchen, feeder_baby, td_bear_room, td_bear_hand, td_bear_baby, blanket_hand,
        blanket_wardrobe, blanket_baby;

    void OnLevelInit() override;
    void OnLevelSkip() override;
    void PlayBabyMilkAnim();
    void OnBearPicked() {}
    void OnBearGivetoBaby();
    void OnFeederPcicked();
    void OnFeederPutInKitchen();
    void OnBlanketPicked() { CloseWardrobe(); }
    void OnBlanketApplied();

protected:
    void OnFirstShow() override;
};
