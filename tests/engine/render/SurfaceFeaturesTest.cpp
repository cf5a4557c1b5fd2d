// Which shader a surface is drawn with: only the lookups and lighting it uses, with the
// light worked out at the corners only where a face is flat and so lit evenly.

#include <gtest/gtest.h>

#include <set>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/SurfaceFeatures.h"

namespace wm::test {
namespace {

TEST(SurfaceFeaturesTest, TakesOnlyWhatTheSurfaceUses) {
    auto texture = std::make_shared<Texture>("wood", 2, 2);
    auto mask = std::make_shared<AlphaTexture>(4, 4);
    SurfaceStyle plain, textured, masked, outline;
    textured.texture = texture;
    // The masked style carries a texture as well, so the video case below can show that a video
    // frame switches off both lookups at once.
    masked.texture = texture;
    masked.mask = mask;
    outline.outline = true;
    outline.outlineWidth = 3;
    struct Case {
        const char* what;
        SurfaceStyle style;
        long videoFrame;
        bool sceneLit, flatFaces;
        SurfaceFeatures expected;  // textured, masked, video, outline, lit, lightAtCorners
    };
    // A video frame of -1 stands for no video here, and 4 selects one. The last two flags depend
    // on each other: the light is worked out at the corners only if the surface is lit and its
    // faces are flat, so the unlit scene gives neither flag even though its faces are flat. The
    // outline is unlit in a lit scene for the same reason that it takes no texture: it shows its
    // own colour.
    const Case cases[] = {
        {"a flat box in a lit scene", plain, -1, true, true, {false, false, false, false, true, true}},
        {"a round mesh is lit at each pixel", plain, -1, true, false, {false, false, false, false, true, false}},
        {"nothing is lit in a scene without a light", plain, -1, false, true, {}},
        {"a texture", textured, -1, true, true, {true, false, false, false, true, true}},
        {"a cleanable surface", masked, -1, true, false, {true, true, false, false, true, false}},
        {"a video's picture replaces the texture", masked, 4, true, true, {false, false, true, false, true, true}},
        {"an outline keeps its colour and takes no texture", outline, -1, true, true, {false, false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        // The item's first field is null, so the features have to follow from the style, the video
        // frame and the two flags passed beside it.
        DrawItem item{nullptr, glm::mat4(1), c.style, c.videoFrame, 0};
        const SurfaceFeatures got = SurfaceFeatures::Of(item, c.sceneLit, c.flatFaces);
        // Flags are compared one by one so that a failure names the flag; the key is compared as
        // well because it has to agree whenever the flags do.
        EXPECT_EQ(got.textured, c.expected.textured) << c.what;
        EXPECT_EQ(got.masked, c.expected.masked) << c.what;
        EXPECT_EQ(got.video, c.expected.video) << c.what;
        EXPECT_EQ(got.outline, c.expected.outline) << c.what;
        EXPECT_EQ(got.lit, c.expected.lit) << c.what;
        EXPECT_EQ(got.lightAtCorners, c.expected.lightAtCorners) << c.what;
        EXPECT_EQ(got.Key(), c.expected.Key()) << c.what;
    }
}

TEST(SurfaceFeaturesTest, EachMixHasItsOwnKeyAndDefines) {
    std::set<unsigned> keys;
    std::set<std::string> defines;
    // Each of the six flags takes one bit of the counter, so 0 to 63 covers every mix, even those
    // a surface would not ask for, such as corner light without lighting. A set drops duplicates,
    // so a size of 64 proves that no two mixes share a key or a text.
    for (unsigned bits = 0; bits < 64; ++bits) {
        const SurfaceFeatures f{(bits & 1) != 0,  (bits & 2) != 0,  (bits & 4) != 0,
                                (bits & 8) != 0, (bits & 16) != 0, (bits & 32) != 0};
        keys.insert(f.Key());
        defines.insert(f.Defines());
    }
    EXPECT_EQ(keys.size(), 64u);
    EXPECT_EQ(defines.size(), 64u);
    EXPECT_EQ(SurfaceFeatures{}.Defines(), "");
    // Pins the exact text: one define a line, each ended by a newline, in the order of the fields.
    const SurfaceFeatures litFlat{false, false, false, false, true, true};
    EXPECT_EQ(litFlat.Defines(), "#define LIT\n#define LIGHT_AT_CORNERS\n");
}

TEST(SurfaceFeaturesTest, OnlyMeshesWhoseFacesShareTheirCornersNormalAreFlat) {
    struct Case {
        const char* what;
        PrimitiveType type;
        bool flat;
    };
    const Case cases[] = {
        {"cube", PrimitiveType::Cube, true},          {"plane", PrimitiveType::Plane, true},
        {"quad", PrimitiveType::Quad, true},          {"sphere", PrimitiveType::Sphere, false},
        {"capsule", PrimitiveType::Capsule, false},   {"cylinder: round sides", PrimitiveType::Cylinder, false},
    };
    for (const Case& c : cases) EXPECT_EQ(GlMeshCache::HasFlatFaces(*Mesh::Primitive(c.type)), c.flat) << c.what;

    // A single triangle built by hand, to try normals that are missing, too few and uneven.
    Mesh bare;
    bare.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    bare.triangles = {0, 1, 2};
    EXPECT_TRUE(GlMeshCache::HasFlatFaces(bare)) << "vertices without normals all face up";
    // One normal for three vertices: the other two have to be filled in rather than read past the
    // end of the list.
    bare.normals = {{0, 1, 0}};
    EXPECT_TRUE(GlMeshCache::HasFlatFaces(bare)) << "the missing normals face up like the given one";
    bare.normals = {{0, 1, 0}, {0, 1, 0}, {1, 0, 0}};
    EXPECT_FALSE(GlMeshCache::HasFlatFaces(bare)) << "one corner turned away";
}

}  // namespace
}  // namespace wm::test
