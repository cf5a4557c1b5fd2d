#pragma once
// The item kinds of the stacking games: the tag an item has in a pile, the kind tag it takes
// when carried, and the fragment of its name the fly-on and the drop-offs go by.

#include <string_view>

namespace DiaperGame {

struct ItemKind {
    std::string_view pileTag, kindTag, nameFragment;
};

class ItemKinds {
public:
    // In the order the pickups test them.
    static constexpr ItemKind kAll[] = {
        {"CottonPickUp", "Cotton", "Cotton"}, {"DiaperPickup", "Diaper", "Diaper"}, {"LegoPickUp", "Lego", "Lego"}};

    static const ItemKind* ByPileTag(std::string_view tag) {
        for (const ItemKind& k : kAll)
            if (k.pileTag == tag) return &k;
        return nullptr;
    }
    static const ItemKind* ByKindTag(std::string_view tag) {
        for (const ItemKind& k : kAll)
            if (k.kindTag == tag) return &k;
        return nullptr;
    }
    // The first kind, in the table's order, whose fragment the name holds.
    static const ItemKind* ByName(std::string_view name) {
        for (const ItemKind& k : kAll)
            if (name.find(k.nameFragment) != std::string_view::npos) return &k;
        return nullptr;
    }
};

}  // namespace DiaperGame
