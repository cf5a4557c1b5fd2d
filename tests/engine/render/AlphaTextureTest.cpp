// The alpha texture kept in memory: which texels a square covers, what marks it changed, and
// the surface style that blends a cleanable surface's colour and dirt by it.

#include <gtest/gtest.h>

#include "engine/render/AlphaTexture.h"
#include "engine/render/Material.h"
#include "engine/render/gl/SurfaceStyle.h"

namespace wm::test {
namespace {

// Position and side are fractions of the texture, and what falls outside is cut off. On 512
// texels, a square from 0.4375 with side 0.125 starts at texel 224 and covers 64 each way; one
// starting at -0.0625 keeps only 32 of its 64.
TEST(AlphaTexture, ASquareCoversTheTexelsWhoseCentresLieInIt) {
    struct Case {
        const char* what;
        float u, v, side;
        int count;
        int x0, y0;  // the lowest texel covered, when any
    } cases[] = {
        {"an eighth of the side in the middle", 0.5f - 0.0625f, 0.5f - 0.0625f, 0.125f, 64 * 64, 224, 224},
        {"the whole texture", 0, 0, 1, 512 * 512, 0, 0},
        {"clipped at the lower-left corner", -0.0625f, -0.0625f, 0.125f, 32 * 32, 0, 0},
        {"wholly outside", 1.5f, 0.2f, 0.125f, 0, -1, -1},
        {"of no size", 0.5f, 0.5f, 0, 0, -1, -1},
        {"of negative size", 0.5f, 0.5f, -0.2f, 0, -1, -1},
    };
    for (const Case& c : cases) {
        AlphaTexture mask(512, 512);
        mask.FillSquare(c.u, c.v, c.side, 255);
        EXPECT_EQ(mask.CountAtLeast(255), c.count) << c.what;
        if (c.x0 >= 0) {
            EXPECT_EQ(mask.At(c.x0, c.y0), 255) << c.what;
            // The neighbour to the left must be untouched, which catches a square that starts one
            // texel early; at column 0 there is no such neighbour.
            if (c.x0 > 0) EXPECT_EQ(mask.At(c.x0 - 1, c.y0), 0) << c.what;
        }
    }
}

TEST(AlphaTexture, RowZeroIsTheBottomOfTheTexture) {
    AlphaTexture mask(8, 4);
    mask.FillSquare(0, 0, 0.25f, 255);  // the lower-left texels: v below 0.25 is row 0 only
    EXPECT_EQ(mask.At(0, 0), 255);
    // The side is a fraction of each axis separately, so 0.25 covers two of the eight columns but
    // one of the four rows.
    EXPECT_EQ(mask.At(1, 0), 255);
    EXPECT_EQ(mask.At(2, 0), 0);
    EXPECT_EQ(mask.At(0, 1), 0);
}

TEST(AlphaTexture, EveryChangeRaisesTheVersionAndNothingElseDoes) {
    AlphaTexture mask(16, 16);
    const uint64_t start = mask.version();
    // Reading must leave the version alone, as must a fill that touches no texel.
    mask.CountAtLeast(1);
    mask.FillRect(20, 20, 30, 30, 255);  // outside: nothing to upload again
    EXPECT_EQ(mask.version(), start);
    mask.FillRect(0, 0, 2, 2, 255);
    EXPECT_GT(mask.version(), start);
    const uint64_t stamped = mask.version();
    mask.Fill(0);
    EXPECT_GT(mask.version(), stamped);
    EXPECT_EQ(mask.CountAtLeast(1), 0);
}

TEST(AlphaTexture, ACleanableSurfaceDrawsItsColourTextureWithTheMaskAndItsDirt) {
    auto mask = std::make_shared<AlphaTexture>(32, 32);
    Material surface("Microwave");
    // The mask takes the main texture's place, so the visible colour has to come from "_ColorTex";
    // the style keeps the two apart.
    surface.SetMainTexture(mask);
    surface.SetTexture("_ColorTex", Texture::Named("white"));
    surface.SetColor("_DirtColor", Color{0.3f, 0.2f, 0.1f, 1});
    const SurfaceStyle s = SurfaceStyle::Of(surface);
    EXPECT_EQ(s.mask, mask);
    EXPECT_EQ(s.texture, Texture::Named("white"));
    EXPECT_EQ(s.dirtColor, (Color{0.3f, 0.2f, 0.1f, 1}));

    Material plain("Wood");
    plain.SetMainTexture(Texture::Named("wood"));
    const SurfaceStyle p = SurfaceStyle::Of(plain);
    EXPECT_EQ(p.mask, nullptr) << "a plain texture is no mask";
    EXPECT_EQ(p.texture, Texture::Named("wood"));
}

}  // namespace
}  // namespace wm::test
