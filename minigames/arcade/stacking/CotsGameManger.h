#pragma once
// The cots game's manager: once every cot has chosen its request it counts the requests of
// each kind and trims each kind's pile to that many items, so every item has a cot.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/arcade/Singleton.h"

namespace DiaperGame {

class CotManager;
class ProductGroundPos;

class CotsGameManger : public Singleton<CotsGameManger> {
    WM_COMPONENT_NAMED(CotsGameManger, Singleton<CotsGameManger>, "DiaperGame.CotsGameManger")
public:
    static constexpr float kSetupDelay = 1.3f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void SetupItems();
    bool IsAllCotsServed() const;
    std::vector<CotManager*> Cots() const;
    // What breaks the game's rules in its scene data (cots listing kinds in different orders,
    // a kind no item is, more requests than a pile holds); empty when it is sound.
    std::string SceneFault() const;

    std::vector<int> itemtypesCount;
    wm::Ref<wm::Transform> cots;
    std::vector<wm::Ref<ProductGroundPos>> items;

private:
    void GetItemTypesCount();
    void HideExtraItems();
};

}  // namespace DiaperGame
