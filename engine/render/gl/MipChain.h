#pragma once
// The smaller pictures of an RGBA8 image, built here rather than by the driver: the software
// rasteriser builds a mip chain by drawing into the texture, and afterwards the first draw of
// every frame that samples it waits for all that was drawn before it.
// Each level halves both sides (never below one pixel) down to 1 x 1; each of its texels is
// the rounded mean of the texels of the level above that fall in its footprint (2 x 2 where
// the sides are even).

#include <cstdint>
#include <vector>

namespace wm {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
};

class MipChain {
public:
    // The levels below the image of `width` x `height` `pixels`, largest first; none for 1 x 1.
    static std::vector<MipLevel> Below(int width, int height, const std::vector<uint8_t>& pixels);
    static MipLevel Half(const MipLevel& level);
};

}  // namespace wm
