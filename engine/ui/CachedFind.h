#pragma once
// What World::FindObjectsOfType<T> finds, kept between asks: the UI asks the same few types
// every frame while what they find changes in a handful of frames, and each find copies its
// answer. The answer is asked again once either component count has moved; the list count
// survives a world reset, so an answer from before one is never taken for one after it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ComponentLists.h"
#include "engine/core/World.h"

namespace wm {

template <class T>
class CachedFind {
public:
    using List = std::shared_ptr<const std::vector<T*>>;

    // A pass holds its own list, so a find asked again during the pass cannot pull it away.
    List Get() {
        const uint64_t lists = ComponentLists::changes(), finds = ComponentLists::findChanges();
        if (!found_ || lists != lists_ || finds != finds_) {
            found_ = std::make_shared<const std::vector<T*>>(World::FindObjectsOfType<T>());
            lists_ = lists;
            finds_ = finds;
        }
        return found_;
    }

private:
    List found_;
    uint64_t lists_ = 0, finds_ = 0;
};

}  // namespace wm
