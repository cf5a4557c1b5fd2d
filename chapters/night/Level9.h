#pragma once
// Night level 9, reading on the bed: the glowing book picked up, the player sits on the bed and
// the book opens in her hands.

#include "chapters/night/NC_LevelScript.h"

class Level9 : public NC_LevelScript {
    WM_COMPONENT(Level9, NC_LevelScript)
public:
    static constexpr int kBookGlow = 2;
    static constexpr float kSitTime = 1.4f;
    static constexpr float kOpenDelay = 1.6f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj book_room, book_hand, bed_point, book_open;

    void OnLevelInit() override { SleepingBaby(); }
    void OnLevelSkip() override;
    void OnAnimationEvent(int id);
    void OnTriggerEnterEvent(int id);
    void OnBookPicked();
    void OnGotoNearBed() { PlaySitAnimation(); }
    void PlaySitAnimation();
    void PlayBookOpenAnim();
    void OnLevelComplete() {}

protected:
    void OnFirstShow() override;
};
