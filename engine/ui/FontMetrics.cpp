/*
 * Measures text by adding up per-character advances taken from a font file. FromFile fills a table
 * for a one-pixel height, and Width decodes the UTF-8 text, sums the table entries and scales the
 * sum by the size. Without a readable default file, one estimated width serves for all printable
 * characters.
 */
#include "engine/ui/FontMetrics.h"

#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace wm {

namespace {

// The next code point of `text` from `at`, moving `at` past it; a broken sequence reads as
// one unknown character.
unsigned NextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits. The bytes E2 82 AC have two extra bytes and
    // mask 0x0F, so cp goes from 0x2 to 0x82 to 0x20AC.
    unsigned cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so it is read as the start of the next character.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return extra == 0 ? 0xFFFD : cp;
}

}  // namespace

FontMetrics::~FontMetrics() = default;

const FontMetrics& FontMetrics::Default() {
    static const std::unique_ptr<FontMetrics> face = [] {
        auto read = FromFile(kDefaultFile);
        return read ? std::move(read) : std::unique_ptr<FontMetrics>(new FontMetrics());
    }();
    return *face;
}

std::unique_ptr<FontMetrics> FontMetrics::FromFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info;
    // The font info points into `data`, so both must live until the table is filled; the finished
    // face needs neither.
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) return nullptr;
    auto face = std::unique_ptr<FontMetrics>(new FontMetrics());
    face->file_ = file;
    const float perUnit = stbtt_ScaleForPixelHeight(&info, 1.0f);
    auto advance = [&](int cp) {
        int width = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &width, &bearing);
        return static_cast<float>(width) * perUnit;
    };
    // Set before the loop, which uses it for characters the font has no glyph for.
    face->fallback_ = advance('?');
    for (int cp = kFirst; cp <= kLast; ++cp)
        face->advance_[cp] = stbtt_FindGlyphIndex(&info, cp) ? advance(cp) : face->fallback_;
    return face;
}

float FontMetrics::Width(std::string_view text, float size) const {
    float width = 0;
    for (size_t at = 0; at < text.size();) {
        const unsigned cp = NextCodePoint(text, at);
        if (cp < kFirst) continue;  // control characters take no room
        // An empty file name means the table was never filled, so the estimate is used: three
        // letters at size 20 measure 3 * 0.55 * 20 = 33.
        width += file_.empty() ? fallback_ : cp <= kLast ? advance_[cp] : fallback_;
    }
    return width * size;
}

}  // namespace wm
