#pragma once
// Night level 1, the diaper change and dressing: the dirty diaper comes off the crying baby
// and is thrown in the basket, the hands are washed, a clean diaper and a dress go on.

#include <glm/vec3.hpp>

#include "chapters/night/NC_LevelScript.h"
#include "engine/core/Color.h"

class Level1 : public NC_LevelScript {
    WM_COMPONENT(Level1, NC_LevelScript)
public:
    static constexpr float kThrowTime = 1;
    static constexpr float kWashRate = 0.35f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Update() override { ThrowObject(); }

    using Obj = wm::Ref<wm::GameObject>;
    Obj diaper_baby, diaper_drawer, diaper_hand, dress_baby, dress_hand, dress_wardrobe, basket, hand_wash, wash_obj,
        body_baby, diapers;
    bool isThrowable = false, isThrownToBasket = false, is_throwing = false;
    wm::Color color2;
    wm::Ref<wm::Transform> basketTarget;
    Obj diapperPrefab;
    bool is_diaper_clean = false, is_baby_naked = false;
    Obj hose1, hose2, hose3;

    void OnLevelInit() override;
    void OnLevelSkip() override;
    void OnDrawerClick();
    void OnDirtyDiaperPicked();
    void OnBasketClick();
    void StartThrowAnim(wm::Transform* basketObject);
    void OnThrowObject();
    void ThrowObject();
    void OnBasketClickEnd() { is_throwing = false; }
    void OnWashHandStart();
    void OnNewDiaperPicked();
    void OnApply_Diaper();
    void OnDress_Picked();
    void OnDress_Applied();
    void OnWashHandEnd() {}
    void OnWardrobeClic() {}
    void ThrowItem() {}
    void onthrowCompleteEvent() {}

    // The launch velocity that lands at `target` from `origin` after `time` seconds.
    static glm::vec3 CalculateVelocity(const glm::vec3& target, const glm::vec3& origin, float time);

protected:
    void OnFirstShow() override;
    void OnEveryShow() override;

private:
    void DiapersIntoDrawer();
    void WashDone();
    wm::GameObject* started_hose_ = nullptr;  // the tap's effect this wash started
};
