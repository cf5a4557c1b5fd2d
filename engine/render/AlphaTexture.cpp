/*
 * Edits a block of alpha bytes, row by row from the bottom, and raises the version whenever a fill
 * is applied. FillSquare converts normalised coordinates to texel bounds and hands them to
 * FillRect, which clips them.
 */
#include "engine/render/AlphaTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace wm {

namespace {
// The first texel whose centre lies at or beyond the normalised coordinate `at`.
int FirstCentreFrom(float at, int size) { return static_cast<int>(std::ceil(at * static_cast<float>(size) - 0.5f)); }
}  // namespace

// Negative sizes become 0, giving an empty texture. The base class is built first, so width_ and
// height_ are already set when the bytes are sized.
AlphaTexture::AlphaTexture(int width, int height, uint8_t fill)
    : Texture("AlphaTexture", std::max(width, 0), std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void AlphaTexture::Fill(uint8_t value) {
    std::fill(bytes_.begin(), bytes_.end(), value);
    ++version_;
}

void AlphaTexture::FillRect(int x0, int y0, int x1, int y1, uint8_t value) {
    x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
    // An empty or wholly outside rectangle leaves the version alone, so no upload follows.
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y)
        std::memset(bytes_.data() + static_cast<size_t>(y) * width_ + x0, value, static_cast<size_t>(x1 - x0));
    ++version_;
}

void AlphaTexture::FillSquare(float cornerU, float cornerV, float side, uint8_t value) {
    // Written as a negated test so that a NaN side is turned away too.
    if (!(side > 0) || !std::isfinite(cornerU) || !std::isfinite(cornerV) || !std::isfinite(side)) return;
    // Kept inside a range the integer conversions can hold, whatever the caller passes.
    const auto clampU = [](float f) { return std::clamp(f, -2.0f, 3.0f); };
    // Texel i has its centre at (i + 0.5) / size. With width 8, corner 0.25 and side 0.25 the
    // bounds are ceil(1.5) = 2 and ceil(3.5) = 4, so columns 2 and 3 are filled.
    FillRect(FirstCentreFrom(clampU(cornerU), width_), FirstCentreFrom(clampU(cornerV), height_),
             FirstCentreFrom(clampU(cornerU + side), width_), FirstCentreFrom(clampU(cornerV + side), height_), value);
}

int AlphaTexture::CountAtLeast(uint8_t threshold) const {
    int n = 0;
    for (const uint8_t b : bytes_) n += b >= threshold;
    return n;
}

}  // namespace wm
