#pragma once
// A texture of one alpha byte a texel, kept in memory: the game writes its bytes and the
// renderer uploads them again whenever they have changed. Row 0 is the bottom (v = 0).

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace wm {

class AlphaTexture final : public Texture {
public:
    AlphaTexture(int width, int height, uint8_t fill = 0);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    uint8_t At(int x, int y) const { return bytes_[static_cast<size_t>(y) * width_ + x]; }
    // Each change raises the version, which tells the renderer to upload the bytes again.
    uint64_t version() const { return version_; }

    void Fill(uint8_t value);
    // The texels x0 <= x < x1, y0 <= y < y1, clipped to the texture.
    void FillRect(int x0, int y0, int x1, int y1, uint8_t value);
    // The texels whose centres lie in the square of normalised coordinates with lower-left
    // corner `corner` and side `side`, clipped to the texture.
    void FillSquare(float cornerU, float cornerV, float side, uint8_t value);
    // How many texels hold at least `threshold`.
    int CountAtLeast(uint8_t threshold) const;

private:
    std::vector<uint8_t> bytes_;
    uint64_t version_ = 1;
};

}  // namespace wm
