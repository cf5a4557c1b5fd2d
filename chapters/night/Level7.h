#pragma once
// Night level 7, the mother's own toilet visit: the toilet used (her hands dirty after it), the
// flush, and her hands washed at one of the two basins.

#include <glm/vec3.hpp>

#include "chapters/night/NC_LevelScript.h"

class Level7 : public NC_LevelScript {
    WM_COMPONENT(Level7, NC_LevelScript)
public:
    static constexpr float kPoopRate = 0.3f;
    static constexpr float kWashRate = 0.5f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj poop_toilet, HandWashObject, HandWashObject2, toilet, toilet_flush, hose1, hose2;

    void OnLevelInit() override { SleepingBaby(); }
    void OnLevelSkip() override;
    void OnToiletClicked() { PlayPoopAnim(); }
    void PlayPoopAnim();
    void OnPoopEnd();
    void OnFlushPoop();
    void OnHandWashedClicked(int id);
    void OnHandWashed() {}

    // The tap of the basin with item id `id`: basin 1 has the first, any other the second.
    wm::GameObject* TapOf(int id) const { return id == 1 ? hose1.get() : hose2.get(); }

private:
    void HandWash(int basin);
    void HandWashDone(wm::GameObject* tap);
};
