// Runs of a batch's triangles left out for an eye: every triangle in a run left out must be one
// the rasteriser culls as facing away through the camera's own matrices, and an eye outside a
// box leaves out the sides it cannot see.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/FaceGroups.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

struct Shape {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
};

// Takes a primitive's corners into world space and leaves its indices as they are. A mirroring
// model thus reverses how the triangles wind in the positions, which the sorting has to cope with.
Shape Placed(PrimitiveType type, const glm::mat4& model) {
    const auto mesh = Mesh::Primitive(type);
    Shape s;
    for (const glm::vec3& v : mesh->vertices) s.positions.push_back(glm::vec3(model * glm::vec4(v, 1)));
    s.indices = mesh->triangles;
    return s;
}

using Triangle = std::array<uint32_t, 3>;

std::vector<Triangle> Triangles(const std::vector<uint32_t>& indices, uint32_t first, uint32_t count) {
    std::vector<Triangle> out;
    // The bound is on the third corner, so a triangle is taken only when it lies wholly within the
    // run; a count of 0 gives none.
    for (uint32_t i = first; i + 2 < first + count; i += 3) out.push_back({indices[i], indices[i + 1], indices[i + 2]});
    return out;
}

class FaceGroupsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera_ = GameObject::Create("Eye")->AddComponent<Camera>();
    }
    // Whether the rasteriser would draw the triangle seen from `eye` looking at `target`: its
    // corners wind clockwise on the screen (the front), read from the homogeneous corners so
    // that a corner behind the eye does not flip it.
    bool DrawnFrom(const glm::vec3& eye, const glm::vec3& target, const Shape& s, const Triangle& t) const {
        // The camera is placed and turned before its matrices are asked for, since both must
        // belong to this eye.
        camera_->transform()->SetPosition(eye);
        camera_->transform()->LookAt(target);
        const glm::mat4 clip = camera_->projectionMatrix() * camera_->worldToCameraMatrix();
        glm::mat3 corners;
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 c = clip * glm::vec4(s.positions[t[i]], 1);
            corners[i] = {c.x, c.y, c.w};
        }
        // The determinant has the sign of the area on the screen while all w are positive. Corners
        // (0,0), (0,1), (1,0) with w = 1 run clockwise and give -1, so they are drawn; an edge-on
        // triangle gives 0 and is not.
        return glm::determinant(corners) < 0;
    }
    Camera* camera_ = nullptr;
};

TEST_F(FaceGroupsTest, RunsLeftOutHoldOnlyTrianglesFacingAway) {
    struct Case {
        const char* what;
        PrimitiveType type;
        glm::mat4 model;
    };
    const glm::mat4 at = glm::translate(glm::mat4(1), {3, 0.5f, -2});
    const Case cases[] = {
        {"a box", PrimitiveType::Cube, at},
        {"a stretched box", PrimitiveType::Cube, glm::scale(at, {4, 0.05f, 2})},
        {"a box turned a right angle", PrimitiveType::Cube, glm::rotate(at, glm::radians(90.0f), {0, 1, 0})},
        {"a box turned a little", PrimitiveType::Cube, glm::rotate(at, glm::radians(30.0f), {0, 1, 0})},
        {"a mirrored box", PrimitiveType::Cube, glm::scale(at, {-1, 1, 1})},
        {"a sphere", PrimitiveType::Sphere, at},
        {"a plane", PrimitiveType::Plane, at},
    };
    const glm::vec3 target(3, 0.5f, -2);
    for (const Case& c : cases) {
        Shape s = Placed(c.type, c.model);
        // Taken before the sort, which reorders s.indices in place.
        std::vector<Triangle> before = Triangles(s.indices, 0, static_cast<uint32_t>(s.indices.size()));
        const FaceGroups groups = FaceGroups::Sort(s.positions, s.indices);
        std::vector<Triangle> after = Triangles(s.indices, 0, static_cast<uint32_t>(s.indices.size()));
        // Triangles may change places, so both lists are ordered before comparing. Corners inside
        // a triangle are not reordered, so one whose corners had been swapped would show up as
        // different.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << c.what << ": every triangle stays, once";
        uint32_t covered = 0;
        for (const auto& run : groups.runs()) {
            // Runs must follow one another without a gap or an overlap: each starts where the
            // counts so far end, and the last ends at the end of the indices.
            EXPECT_EQ(run.first, covered) << c.what;
            covered += run.count;
        }
        EXPECT_EQ(covered, s.indices.size()) << c.what;

        // The upright box spans 2.5 to 3.5 in x, 0 to 1 in y and -2.5 to -1.5 in z. The eyes
        // include points inside it, exactly on its planes (2.5, 1.0, -2.5) and just outside them
        // (3.51, 1.02).
        for (float x : {-9.0f, 2.5f, 2.99f, 3.0f, 3.51f, 9.0f})
            for (float y : {-6.0f, 0.5f, 1.0f, 1.02f, 7.0f})
                for (float z : {-11.0f, -2.5f, -1.5f, 5.0f}) {
                    const glm::vec3 eye(x, y, z);
                    // With the eye on the target there is no direction to look in.
                    if (glm::length(eye - target) < 1e-3f) continue;
                    for (const auto& run : groups.runs()) {
                        // The test is one-sided: a run that is kept may still hold triangles
                        // facing away, which costs drawing but loses nothing from the picture.
                        if (run.MayFace(eye)) continue;
                        for (const Triangle& t : Triangles(s.indices, run.first, run.count))
                            EXPECT_FALSE(DrawnFrom(eye, target, s, t))
                                << c.what << ": a shown triangle left out from " << x << "," << y << "," << z;
                    }
                }
    }
}

TEST_F(FaceGroupsTest, AnEyeOutsideABoxLeavesOutTheSidesItCannotSee) {
    struct Case {
        const char* what;
        glm::vec3 eye;
        int sidesLeftOut;
    };
    // The box reaches from -0.5 to 0.5. An eye at (4, 0, -5) is beyond its +x and -z sides, so the
    // other four are left out. On the plane x = 0.5 the +x side is still kept, so a tie goes to
    // drawing.
    const Case cases[] = {
        {"in front of one side", {0, 0, -5}, 5},
        {"off an edge", {4, 0, -5}, 4},
        {"off a corner", {4, 3, -5}, 3},
        {"inside it", {0, 0, 0}, 6},
        {"on the plane of a side", {0.5f, 0, -5}, 4},
    };
    Shape s = Placed(PrimitiveType::Cube, glm::mat4(1));
    const FaceGroups groups = FaceGroups::Sort(s.positions, s.indices);
    // The counts below are numbers of sides only if each side is one run, so the test stops here
    // otherwise.
    ASSERT_EQ(groups.runs().size(), 6u);
    for (const Case& c : cases) {
        const auto out = std::count_if(groups.runs().begin(), groups.runs().end(),
                                       [&](const FaceGroups::Run& run) { return !run.MayFace(c.eye); });
        EXPECT_EQ(out, c.sidesLeftOut) << c.what;
    }
}

}  // namespace
}  // namespace wm::test
