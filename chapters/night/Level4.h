#pragma once
// Night level 4, juice for the kid: a glass from the fridge on the tray, the tray carried to
// the kid, who drinks, puts the glass back and walks off, and the tray back to the kitchen.

#include "chapters/night/NC_LevelScript.h"

class Level4 : public NC_LevelScript {
    WM_COMPONENT(Level4, NC_LevelScript)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj j_glass_hand, j_glass_fridge, j_glass_tray, j_glass_tray_hand, j_glass_kid_hand, tray_kitchen, tray_hand, kid,
        juice_in_glass_kid_hand, juice_in_glass_tray_m_hand, juice_in_glass_tray;

    void OnLevelInit() override;
    void OnLevelSkip() override;
    void OnAnimationEvent(int id);
    void OnGlassPicked();
    void OnGlassPutInTray();
    void OnTrayPicked();
    void OnKidClick();
    void PlayKidGlassPickAndDrinkAnim();
    void OnKidJuiceDrinked() {}
    void OnTrayPutBackToKitchen();

protected:
    void OnFirstShow() override;
};
