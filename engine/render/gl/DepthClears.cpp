#include "engine/render/gl/DepthClears.h"

namespace wm {

std::vector<bool> DepthClears::Needed(const std::vector<Pass>& passes) {
    std::vector<bool> needed(passes.size(), true);
    // Walking back from the last pass: whether a later pass draws on depth it did not clear
    // (cameras may cover different rectangles, so a clear in between does not settle it).
    bool laterUsesDepth = false;
    for (size_t i = passes.size(); i-- > 0;) {
        const Pass& p = passes[i];
        if (p.clearFlags == CameraClearFlags::Depth && !p.drawsSurfaces && !laterUsesDepth) needed[i] = false;
        if (p.clearFlags == CameraClearFlags::Nothing && p.drawsSurfaces) laterUsesDepth = true;
    }
    return needed;
}

}  // namespace wm
