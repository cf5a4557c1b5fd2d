#pragma once
// Night level 5, putting the toys away: four toys lying about, picked one at a time and each
// put in its highlighted place, in any order.

#include "chapters/night/NC_LevelScript.h"

class Level5 : public NC_LevelScript {
    WM_COMPONENT(Level5, NC_LevelScript)
public:
    static constexpr int kToys = 4;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj toys_room, toys_hand, toys_highlighted, toys_scatterd;
    int toys_counter = 0;

    void OnLevelInit() override;
    void OnLevelSkip() override { SetShown(toys_hand, false); }
    void OnToyPicked();
    void OnToyPlaced();
    static void SetCollidersOfChildren(wm::GameObject* obj, int id, bool val);

private:
    static void SetShown(const Obj& object, bool shown);
    bool IsToy(int id) const;
    // The marker to child `id` of `group`; an id that is no toy leaves it where it is.
    void MarkChild(const Obj& group, int id) const;
    // The first toy after `from` (in child order, wrapping) that still lies about; -1 for none.
    int NextScattered(int from) const;
};
