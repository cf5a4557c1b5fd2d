/*
 * Lays out one ImGui frame in Layout and sends it to OpenGL in Draw, so a Layout has to come
 * before the Draw that shows it. Labels, HUD marks and the UI share the background draw list in
 * that order, and what is added later covers what came before. The ad goes to the foreground list,
 * which ImGui puts above everything else. Camera and HUD positions count y upwards from the bottom
 * while ImGui counts it downwards, hence the many subtractions from the screen height.
 */
#include "engine/render/gl/Overlay.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/hud/Hud.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontMetrics.h"

namespace wm {

namespace {
constexpr float kFontPixels = 18;   // labels and the ad's countdown
constexpr float kAtlasPixels = 64;  // glyphs are baked this large so that big UI text stays sharp
constexpr float kLabelLift = 0.15f;  // metres above the top of the object
}  // namespace

Overlay::Overlay(const std::string& fontFile, bool labels) : labels_(labels) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files into the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    std::error_code ec;
    // With an error code the check reports a bad path as false instead of throwing, and the
    // built-in font takes over below.
    if (!fontFile.empty() && std::filesystem::is_regular_file(fontFile, ec))
        font_ = io.Fonts->AddFontFromFileTTF(fontFile.c_str(), kAtlasPixels);
    if (!font_) font_ = io.Fonts->AddFontDefault();
    ImGui_ImplOpenGL3_Init("#version 330 core");
    ui_ = std::make_unique<UiDrawer>(font_, [this](const std::string& path) {
        const GlTextureCache::Named& sprite = sprites_.Load(path);
        return UiDrawer::Sprite{sprite.id, sprite.uniform};
    });
    renderer_ = std::make_unique<UiRenderer>();
}

Overlay::~Overlay() {
    // The backend keeps its state in the ImGui context, so it has to shut down while that context
    // still exists.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

void Overlay::Layout(int screenWidth, int screenHeight, float deltaSeconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    // ImGui expects time to move forward, so a zero or negative step counts as a sixtieth of a
    // second.
    io.DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    if (labels_) DrawLabels(io.DisplaySize.y);
    DrawHud(io.DisplaySize.x, io.DisplaySize.y);
    ui_->Draw(*ImGui::GetBackgroundDrawList(), io.DisplaySize.y);
    DrawShowingAd(io.DisplaySize.x, io.DisplaySize.y);
    // Closes the frame and fills the draw data that Draw reads. Nothing can be added to the lists
    // after this.
    ImGui::Render();
}

void Overlay::Draw() { renderer_->Render(*ImGui::GetDrawData()); }

void Overlay::DrawLabels(float screenHeight) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    for (Renderer* r : World::FindObjectsOfType<Renderer>()) {
        if (!r->isActiveAndEnabled() || dynamic_cast<LineRenderer*>(r)) continue;
        const Bounds b = r->bounds();
        // Extents are half sizes: an object centred at height 1 with a vertical extent of 0.5 gets
        // its label at 1.65.
        const glm::vec3 top = b.center + glm::vec3(0, b.extents.y + kLabelLift, 0);
        const glm::vec3 screen = camera->WorldToScreenPoint(top);
        // A point level with or behind the camera still projects to some x and y, so without this
        // test its label would turn up in the view.
        if (screen.z <= 0) continue;
        const std::string& name = r->gameObject()->name();
        const ImVec2 size(FontMetrics::Default().Width(name, kFontPixels), kFontPixels);
        // Centres the text on the point and rests its lower edge there. On a screen 600 high, a
        // point at y 400 puts the text's top at 600 - 400 - 18 = 182. Whole pixels keep the glyphs
        // crisp.
        const ImVec2 at(std::round(screen.x - size.x / 2), std::round(screenHeight - screen.y - size.y));
        draw->AddRectFilled(ImVec2(at.x - 3, at.y - 1), ImVec2(at.x + size.x + 3, at.y + size.y + 1),
                            IM_COL32(0, 0, 0, 150), 3);
        draw->AddText(font_, kFontPixels, at, IM_COL32(255, 255, 255, 255), name.c_str());
    }
}

namespace {
ImU32 ToImColor(const Color& c) {
    // Clamping comes first because a channel above 1 would spill into its neighbour in the packed
    // colour. 0.5 becomes 128, and 1.7 becomes 255.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
}  // namespace

void Overlay::DrawHud(float screenWidth, float screenHeight) {
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    const glm::vec2 size(screenWidth, screenHeight);
    for (const MiniMapView& map : Hud::MiniMaps(size)) {
        // Flipping y swaps the edges: a map from y 20 to 120 on a screen 600 high spans 480 to
        // 580, so max.y gives the top.
        draw->AddRectFilled(ImVec2(map.min.x, screenHeight - map.max.y), ImVec2(map.max.x, screenHeight - map.min.y),
                            IM_COL32(20, 30, 40, 170), 6);
        draw->AddCircleFilled(ImVec2(map.dot.x, screenHeight - map.dot.y), 6, ToImColor(map.color));
    }
    for (const HudMark& mark : Hud::Marks(size)) {
        const ImVec2 at(mark.screen.x, screenHeight - mark.screen.y);
        // A target in view gets a ring that leaves it visible; one outside gets a smaller filled
        // dot.
        if (mark.onScreen)
            draw->AddCircle(at, mark.radius, ToImColor(mark.color), 0, 3);
        else
            draw->AddCircleFilled(at, mark.radius * 0.6f, ToImColor(mark.color));
        if (mark.label.empty()) continue;
        const float textWidth = FontMetrics::Default().Width(mark.label, kFontPixels);
        draw->AddText(font_, kFontPixels, ImVec2(at.x - textWidth / 2, at.y + mark.radius + 2), ToImColor(mark.color),
                      mark.label.c_str());
    }
}

void Overlay::DrawShowingAd(float screenWidth, float screenHeight) {
    const auto ad = AdMediationSdk::showing();
    if (!ad) return;
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(ImVec2(0, 0), ImVec2(screenWidth, screenHeight), IM_COL32(24, 24, 32, 255));
    const std::string title = std::string(AdFormatName(ad->format)) + " ad  " + ad->adUnitId;
    // Rounding up keeps the count at 1 until the time has run out: 4.2 seconds left reads as 5,
    // and 0.2 as 1.
    const std::string countdown = "closes in " + std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))) + " s";
    const float big = kFontPixels * 2;
    const ImVec2 titleSize(FontMetrics::Default().Width(title, big), big);
    const ImVec2 countSize(FontMetrics::Default().Width(countdown, kFontPixels), kFontPixels);
    draw->AddText(font_, big, ImVec2((screenWidth - titleSize.x) / 2, screenHeight / 2 - titleSize.y),
                  IM_COL32(255, 255, 255, 255), title.c_str());
    draw->AddText(font_, kFontPixels, ImVec2((screenWidth - countSize.x) / 2, screenHeight / 2 + 8),
                  IM_COL32(200, 200, 200, 255), countdown.c_str());
}

}  // namespace wm
