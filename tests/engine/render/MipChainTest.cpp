// The mip chain built for a texture: sizes halve to one pixel, and each texel is the rounded
// mean of the texels it covers, so that a flat picture stays flat at every level.

#include <gtest/gtest.h>

#include "engine/render/gl/MipChain.h"

namespace wm::test {
namespace {

// Builds RGBA texels that differ only in their first byte; the other three stay at 100, 7 and 255.
// A level that mixed up channels or lost a byte would then not compare equal, since whole byte
// vectors are compared.
std::vector<uint8_t> Pixels(std::initializer_list<uint8_t> reds) {
    std::vector<uint8_t> p;
    for (uint8_t r : reds) p.insert(p.end(), {r, 100, 7, 255});
    return p;
}

TEST(MipChainTest, LevelsHalveDownToOnePixel) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    };
    // The sizes are those below the picture itself, so a 1 x 1 picture expects an empty list. Each
    // side halves rounding down and stops at 1: 8 x 2 gives 4 x 1, then 2 x 1, where the height
    // stays while the width goes on to 1.
    const Case cases[] = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {8, 8, {{4, 4}, {2, 2}, {1, 1}}},
        {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 4, {{1, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(c.width * c.height * 4), 9);
        std::vector<std::pair<int, int>> sizes;
        for (const MipLevel& m : MipChain::Below(c.width, c.height, pixels)) {
            sizes.emplace_back(m.width, m.height);
            EXPECT_EQ(m.pixels.size(), static_cast<size_t>(m.width * m.height * 4));
        }
        EXPECT_EQ(sizes, c.sizes) << c.width << " x " << c.height;
    }
}

TEST(MipChainTest, EachTexelIsTheRoundedMeanOfWhatItCovers) {
    struct Case {
        const char* what;
        MipLevel level;
        std::vector<uint8_t> half;
    };
    // Texels run row by row. In the 4 x 2 case the left block is 0, 4, 8, 12 with mean 6, and the
    // right one 100, 100, 100, 104 with mean 101. In the 5 x 1 case the halves are (10 + 20) / 2 =
    // 15 and 270 / 3 = 90, so no column is dropped.
    const Case cases[] = {
        {"2 x 2 to one", {2, 2, Pixels({0, 10, 20, 30})}, Pixels({15})},
        {"a mean of .5 rounds up", {2, 2, Pixels({0, 0, 1, 1})}, Pixels({1})},
        {"a mean below .5 rounds down", {2, 2, Pixels({0, 0, 0, 1})}, Pixels({0})},
        {"4 x 2, two blocks side by side", {4, 2, Pixels({0, 4, 100, 100, 8, 12, 100, 104})}, Pixels({6, 101})},
        {"an odd side: the last block takes the extra column", {3, 1, Pixels({30, 60, 90})}, Pixels({60})},
        {"5 wide to 2: two columns, then three", {5, 1, Pixels({10, 20, 90, 90, 90})}, Pixels({15, 90})},
    };
    for (const Case& c : cases) EXPECT_EQ(MipChain::Half(c.level).pixels, c.half) << c.what;
}

TEST(MipChainTest, AFlatPictureStaysFlatAndAMalformedOneGetsNoLevels) {
    std::vector<uint8_t> flat;
    for (int i = 0; i < 6 * 6; ++i) flat.insert(flat.end(), {200, 120, 40, 255});
    // 6 x 6 goes to 3 x 3 and then to 1 x 1, so both the even blocks and the one that takes an
    // extra row and column are averaged here.
    for (const MipLevel& m : MipChain::Below(6, 6, flat))
        for (size_t i = 0; i < m.pixels.size(); i += 4)
            EXPECT_EQ(std::vector<uint8_t>(m.pixels.begin() + static_cast<long>(i), m.pixels.begin() + static_cast<long>(i) + 4),
                      (std::vector<uint8_t>{200, 120, 40, 255}));
    // A 4 x 4 picture needs 64 bytes, so 10 must be turned down before any texel is read.
    EXPECT_TRUE(MipChain::Below(4, 4, std::vector<uint8_t>(10)).empty()) << "fewer bytes than the size says";
    EXPECT_TRUE(MipChain::Below(0, 4, {}).empty());
}

}  // namespace
}  // namespace wm::test
