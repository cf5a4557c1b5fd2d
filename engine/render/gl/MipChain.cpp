/*
 * Shrinks an RGBA8 image step by step with a box filter. Below repeats Half on its own last
 * result, so each level is averaged from the one above it and not from the full image.
 */
#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <cstddef>

namespace wm {

MipLevel MipChain::Half(const MipLevel& level) {
    MipLevel half;
    half.width = std::max(1, level.width / 2);
    half.height = std::max(1, level.height / 2);
    half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height) * 4);
    for (int y = 0; y < half.height; ++y) {
        // Integer division splits the source into adjoining spans that miss and repeat no texel. A
        // side of 5 halves to 2, with spans 0 to 2 and 2 to 5. For positive sides no span is
        // empty, so count is never 0.
        const int y0 = y * level.height / half.height, y1 = (y + 1) * level.height / half.height;
        for (int x = 0; x < half.width; ++x) {
            const int x0 = x * level.width / half.width, x1 = (x + 1) * level.width / half.width;
            const unsigned count = static_cast<unsigned>((x1 - x0) * (y1 - y0));
            for (int c = 0; c < 4; ++c) {
                unsigned sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        sum += level.pixels[(static_cast<size_t>(sy) * static_cast<size_t>(level.width) +
                                             static_cast<size_t>(sx)) * 4 + static_cast<size_t>(c)];
                // Adding half the count rounds to nearest: a sum of 10 over 4 texels gives 12 / 4
                // = 3.
                half.pixels[(static_cast<size_t>(y) * static_cast<size_t>(half.width) + static_cast<size_t>(x)) * 4 +
                            static_cast<size_t>(c)] = static_cast<uint8_t>((sum + count / 2) / count);
            }
        }
    }
    return half;
}

std::vector<MipLevel> MipChain::Below(int width, int height, const std::vector<uint8_t>& pixels) {
    std::vector<MipLevel> levels;
    // A buffer too short for its stated size gives no levels, as Half reads texels without
    // checking bounds.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return levels;
    MipLevel level{width, height, pixels};
    // Runs until both sides are 1, the shorter one waiting there: 8 x 2 gives 4 x 1, 2 x 1 and 1 x
    // 1.
    while (level.width > 1 || level.height > 1) {
        level = Half(level);
        levels.push_back(level);
    }
    return levels;
}

}  // namespace wm
