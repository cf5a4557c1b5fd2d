/*
 * Checks that the texts on the canvases can be seen and read. Collect walks the UI tree and lists
 * images and texts in draw order, so what comes after a text in drawn_ lies above it and what
 * comes before lies below. Each text is then tested for leaving the screen, spilling out of its
 * box, being covered and having too little contrast, unless a panel hides it whole. The backing
 * colour is an estimate: sprites count as their mean colour and the 3-D world as mid grey.
 */
#include "engine/ui/UiCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTree.h"

namespace wm {

namespace {

constexpr float kUnseen = 0.02f;      // a graphic fainter than this draws nothing a reader sees
constexpr float kOpaque = 0.99f;      // a graphic this opaque over a whole text hides it
constexpr float kTinting = 0.5f;      // fainter, over a whole text, it tints the text (a fade)
constexpr float kBacked = 0.9f;       // backings this opaque together keep the world out
constexpr float kEdge = 1.0f;         // pixels of overlap that do not count as covering
constexpr float kLargeText = 24;      // pixels on screen from which 3:1 is enough
constexpr float kNormalRatio = 4.5f, kLargeRatio = 3.0f;

// One thing the canvas draws, in draw order.
struct Drawn {
    GameObject* object;
    Rect rect;    // on screen, inside its clip
    Color color;  // as shown, its alpha including the canvas groups'
    const Text* text = nullptr;
    bool takesTouches = false;
};

struct ShownText {
    size_t index;  // among the drawn
    TextLayout layout;
    Rect clip;
    // The canvas groups' alpha, kept apart because each word has its own colour to multiply.
    float alpha;
};

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Takes `below` as opaque, so the result is opaque too.
Color Over(const Color& top, const Color& below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

float Luminance(const Color& c) {
    auto channel = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        // Undoes the sRGB curve, since luminance adds up linear light: 0.5 becomes about 0.214.
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

std::string Hex(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

std::string Fixed(float v, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// Whether a mask above the node clips it (the root's clip is the whole screen).
bool Masked(const UiNode& node) {
    // The test is for an exact match, so a mask of just the screen's size counts as none.
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return node.clip.min() != glm::vec2(0) || node.clip.max() != screen;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
           inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

Rect Shrunk(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by), std::max(0.0f, r.height - 2 * by)};
}

// Whether some camera draws a 3-D object on the screen, behind the canvases.
bool WorldDrawn() {
    // Goes by layers alone, not by what lies in the camera's sight, so a renderer out of view
    // still counts as drawn.
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (Renderer* r : World::FindObjectsOfType<Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        for (const Camera* camera : cameras)
            if (!camera->targetTexture && camera->DrawsLayer(r->gameObject()->layer())) return true;
    }
    return false;
}

// What the window shows where no camera and no canvas draws: the last clearing camera's
// colour, else black.
Color ClearColor() {
    // Later cameras overwrite earlier ones. A skybox is represented by the camera's background
    // colour.
    Color color = Color::Black();
    for (const Camera* camera : Camera::allCameras())
        if (!camera->targetTexture &&
            (camera->clearFlags == CameraClearFlags::Skybox || camera->clearFlags == CameraClearFlags::SolidColor))
            color = {camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1};
    return color;
}

class Checker {
public:
    std::vector<UiProblem> Run();

private:
    void Collect();
    void CheckText(const ShownText& shown);
    void ReportOffScreen(const UiNode& node);
    bool Hidden(const ShownText& shown) const;
    void CheckCovered(const ShownText& shown);
    void CheckContrast(const ShownText& shown);
    // The colour behind the text, or none when the 3-D world shows through.
    std::optional<Color> Behind(const ShownText& shown) const;
    void Report(const GameObject* object, const char* rule, std::string detail) {
        problems_.push_back({object->path(), rule, std::move(detail)});
    }

    std::vector<Drawn> drawn_;
    std::vector<ShownText> texts_;
    std::vector<UiProblem> problems_;
    Rect screen_;
    bool world_ = false;
    Color clear_;
};

// Collects everything before checking, because a text's verdict depends on what is drawn after it.
// The list is moved out at the end, so a Checker serves for one run.
std::vector<UiProblem> Checker::Run() {
    screen_ = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    world_ = WorldDrawn();
    clear_ = ClearColor();
    Collect();
    for (const ShownText& shown : texts_) CheckText(shown);
    return std::move(problems_);
}

void Checker::Collect() {
    UiTree::RefreshAll();
    UiTree::Walk([&](const UiNode& node) {
        // Nodes that are not visible add nothing to drawn_; they are only looked at for text off
        // the screen.
        if (!node.visible()) return ReportOffScreen(node);
        if (auto* image = node.object->GetComponent<Image>(); image && image->isActiveAndEnabled()) {
            Color color = image->drawColor();
            if (!image->sprite.empty()) color = Times(color, UiCheck::SpriteColor(image->sprite));
            color.a *= node.alpha;
            Rect rect = node.screenRect;
            const bool linear = image->fillMethod == FillMethod::Horizontal || image->fillMethod == FillMethod::Vertical;
            // A linear fill leaves only the filled part; other fill methods keep the whole
            // rectangle until the amount reaches 0.
            if (image->type == ImageType::Filled && linear) rect = image->LinearFillPart(rect);
            if (image->type == ImageType::Filled && image->fillAmount() <= 0) rect = {};
            rect = Rect::Intersect(rect, node.clip);
            const bool touches = image->raycastTarget && node.blocksRaycasts;
            // A graphic too faint to see is dropped even if it takes touches, so it can neither
            // hide nor cover a text.
            if (color.a >= kUnseen && !rect.empty()) drawn_.push_back({node.object, rect, color, nullptr, touches});
        }
        if (auto* text = node.object->GetComponent<Text>(); text && text->isActiveAndEnabled()) {
            const std::string words = text->plainText();
            if (words.find_first_not_of(" \n\t") == std::string::npos) return;
            TextLayout layout = TextLayout::Of(*text, node.screenRect, node.scale.y);
            const Rect rect = Rect::Intersect(layout.inkRect(), node.clip);
            if (rect.empty()) return;
            // The index is the place the next line fills, so this must come first. An image on the
            // same object has been listed before it and counts as behind the text.
            texts_.push_back({drawn_.size(), std::move(layout), node.clip, node.alpha});
            drawn_.push_back({node.object, rect, text->drawColor(), text});
        }
    });
}

// A text shown but wholly off the screen, with no mask to scroll it back: the player cannot read it.
void Checker::ReportOffScreen(const UiNode& node) {
    if (!node.object->activeInHierarchy() || !node.canvasEnabled || node.alpha <= 0 || Masked(node)) return;
    auto* text = node.object->GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled()) return;
    const std::string words = text->plainText();
    if (words.find_first_not_of(" \n\t") == std::string::npos) return;
    Report(node.object, "outside", "\"" + words + "\" lies wholly off the screen");
}

void Checker::CheckText(const ShownText& shown) {
    const Drawn& self = drawn_[shown.index];
    // A text put out of sight or reach by a panel gets none of the reports below.
    if (Hidden(shown)) return;
    const Rect& ink = shown.layout.inkRect();
    // Tests the ink before clipping, so a part cut off by the screen's edge is noticed.
    if (!Inside(ink, screen_, kEdge))
        Report(self.object, "outside",
               "\"" + self.text->plainText() + "\" spans x " + Fixed(ink.xMin(), 0) + ".." + Fixed(ink.xMax(), 0) + ", y " +
                   Fixed(ink.yMin(), 0) + ".." + Fixed(ink.yMax(), 0) + " on a " + Fixed(screen_.width, 0) + "x" +
                   Fixed(screen_.height, 0) + " screen");
    if (!shown.layout.fits())
        Report(self.object, "overflow",
               "\"" + self.text->plainText() + "\" needs " + Fixed(ink.width, 0) + "x" + Fixed(ink.height, 0) +
                   " px at size " + std::to_string(self.text->resizeTextMinSize) + " in a box of " +
                   Fixed(drawn_[shown.index].rect.width, 0) + "x" + Fixed(drawn_[shown.index].rect.height, 0));
    CheckCovered(shown);
    CheckContrast(shown);
}

bool Checker::Hidden(const ShownText& shown) const {
    const Rect& rect = drawn_[shown.index].rect;
    for (size_t j = shown.index + 1; j < drawn_.size(); ++j) {
        const Drawn& above = drawn_[j];
        // One graphic has to enclose the whole text. A see-through panel that takes touches counts
        // as well, since it puts what lies below out of reach, as a dimmed backdrop does.
        if (!above.text && (above.color.a >= kOpaque || above.takesTouches) && Inside(rect, above.rect, 0)) return true;
    }
    return false;
}

void Checker::CheckCovered(const ShownText& shown) {
    const Drawn& self = drawn_[shown.index];
    // Rectangles that just touch, or overlap by up to a pixel, do not count.
    const Rect rect = Shrunk(self.rect, kEdge);
    for (size_t j = shown.index + 1; j < drawn_.size(); ++j) {
        // A faint graphic over the whole text (a fade passing) tints it rather than covers it.
        const bool tint = drawn_[j].color.a < kTinting && Inside(self.rect, drawn_[j].rect, 0);
        // A fade at alpha 0.4 over the whole text is passed over, but the same graphic over half
        // of it is reported.
        if (Rect::Intersect(rect, drawn_[j].rect).empty() || tint) continue;
        Report(self.object, "covered", "\"" + self.text->plainText() + "\" lies under '" + drawn_[j].object->path() + "'");
        return;
    }
}

std::optional<Color> Checker::Behind(const ShownText& shown) const {
    const Drawn& self = drawn_[shown.index];
    // Only the centre is sampled, so a panel that ends short of it does not count as backing.
    const glm::vec2 centre = self.rect.center();
    // The graphics under the text's centre, nearest first, down to an opaque one.
    std::vector<Color> stack;
    float coverage = 0;
    for (size_t k = shown.index; k-- > 0;) {
        const Drawn& below = drawn_[k];
        if (below.text || !below.rect.Contains(centre)) continue;
        stack.push_back(below.color);
        // Coverage builds up layer by layer: two panels of 0.7 give 1 - 0.3 * 0.3 = 0.91, enough
        // for kBacked, while one alone is not.
        coverage = 1 - (1 - coverage) * (1 - std::min(1.0f, below.color.a));
        if (below.color.a >= 0.999f) break;
    }
    if (world_ && coverage < kBacked) return std::nullopt;
    Color color = world_ ? Color{0.5f, 0.5f, 0.5f, 1} : clear_;
    // Blended from the farthest up, because the stack holds the nearest first.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) color = Over(*it, color);
    return color;
}

void Checker::CheckContrast(const ShownText& shown) {
    const Drawn& self = drawn_[shown.index];
    const Outline* outline = self.object->GetComponent<Outline>();
    const bool rimmed = outline && outline->isActiveAndEnabled() && outline->effectColor.a * shown.alpha >= kTinting;
    std::optional<Color> behind = Behind(shown);
    // A strong enough outline replaces the backing at full opacity, so the black fallback never
    // shows, and an outlined text over the world goes on to the contrast test.
    if (rimmed) behind = Over({outline->effectColor.r, outline->effectColor.g, outline->effectColor.b, 1}, behind.value_or(Color::Black()));
    if (!behind) {
        Report(self.object, "backing",
               "\"" + self.text->plainText() + "\" stands over the 3-D world with neither a panel behind it nor an outline");
        return;
    }
    for (const LaidLine& line : shown.layout.lines())
        for (const LaidWord& word : line.words) {
            Color ink = word.color;
            ink.a *= shown.alpha;
            // The ink is blended over the backing first, so a half-faded word is judged as it
            // looks.
            const float ratio = UiCheck::ContrastRatio(Over(ink, *behind), *behind);
            const float needed = word.size >= kLargeText ? kLargeRatio : kNormalRatio;
            // The margin forgives float rounding, so 4.4995 passes as 4.5.
            if (ratio + 1e-3f >= needed) continue;
            Report(self.object, "contrast",
                   "\"" + self.text->plainText() + "\" in " + Hex(ink) + " on " + Hex(*behind) + " at " + Fixed(word.size, 0) +
                       " px: " + Fixed(ratio, 2) + ":1, needs " + Fixed(needed, 1) + ":1");
            return;
        }
}

}  // namespace

std::vector<UiProblem> UiCheck::Run() { return Checker().Run(); }

float UiCheck::ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The order of the colours does not matter. White on black gives 1.05 / 0.05 = 21, equal
    // colours 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color UiCheck::SpriteColor(const std::string& sprite) {
    const std::shared_ptr<Texture2D> image = Resources::Load<Texture2D>(sprite);
    // A texture that is missing or has no pixels gives the sprite's placeholder colour instead.
    if (!image || image->pixels.empty()) return Texture2D::PlaceholderColor(sprite);
    double sum[4] = {};
    const size_t count = image->pixels.size() / 4;
    // Channels interleave in fours, so i % 4 picks the channel. Clear pixels count in full: half
    // opaque white and half clear black gives grey 0.5 at alpha 0.5.
    for (size_t i = 0; i < count * 4; ++i) sum[i % 4] += image->pixels[i];
    auto mean = [&](int k) { return static_cast<float>(sum[k] / static_cast<double>(count) / 255.0); };
    return {mean(0), mean(1), mean(2), mean(3)};
}

}  // namespace wm
