#pragma once
// The widths of the UI's typeface, read from its font file: the layout, the UI check and the
// window's drawer all measure with it, so headless and windowed runs agree. Sizes are pixel
// heights (ascender to descender), as the drawer bakes and scales the face; characters outside
// Latin-1 measure as the '?' the drawer shows for them.

#include <memory>
#include <string>
#include <string_view>

namespace wm {

class FontMetrics {
public:
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The face of kDefaultFile, read once; a fixed estimate when the file cannot be read.
    static const FontMetrics& Default();
    static std::unique_ptr<FontMetrics> FromFile(const std::string& file);

    // The advance of `text` (UTF-8, one line) at `size` pixels.
    float Width(std::string_view text, float size) const;
    // The file read; empty when the widths are the estimate.
    const std::string& file() const { return file_; }

    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

private:
    FontMetrics() = default;
    static constexpr int kFirst = 0x20, kLast = 0xFF;  // the range the drawer bakes
    std::string file_;
    float advance_[kLast + 1] = {};  // in pixels per pixel of size
    float fallback_ = 0.55f;
};

}  // namespace wm
