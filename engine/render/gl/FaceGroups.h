#pragma once
// A batch's triangles in runs by the way they face: those facing along one axis together, the
// rest in a run of their own. A camera leaves out a run whose every triangle faces away from it,
// which the rasteriser would otherwise shade corner by corner only to cull.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class FaceGroups {
public:
    struct Run {
        uint32_t first = 0;  // the run's first index
        uint32_t count = 0;  // indices in the run
        int axis = -1;       // the axis its triangles face along; -1: any way
        float side = 0;      // +1 or -1: which way along it
        float limit = 0;     // the eye must be past this on the facing side to see any of them
        // Whether an eye there may see the front of a triangle in the run.
        bool MayFace(const glm::vec3& eye) const { return axis < 0 || side * (eye[axis] - limit) > 0; }
    };

    // Reorders `indices` (triangles over world-space `positions`) into runs.
    static FaceGroups Sort(std::span<const glm::vec3> positions, std::vector<uint32_t>& indices);
    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<Run> runs_;
};

}  // namespace wm
