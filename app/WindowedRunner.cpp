#include "app/WindowedRunner.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "app/Autoplayer.h"
#include "app/DesktopControls.h"
#include "app/ScreenshotVerbs.h"
#include "app/ScriptDriver.h"
#include "app/ScriptSession.h"
#include "app/WindowLifecycle.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GameWindow.h"
#include "engine/render/gl/Overlay.h"
#include "engine/render/gl/SceneRenderer.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Screen.h"

namespace wm {

namespace {

constexpr float kLongestFrame = 0.25f;  // seconds: a stall does not become one huge step
constexpr int kNoDisplay = 3;

using Clock = std::chrono::steady_clock;

// The window is the screen: the device, the UI and the cameras all take its size.
void SetScreenSize(int width, int height) {
    Device::SetScreenSize(width, height);
    Screen::SetSize(width, height);
    Camera::SetScreenSize(width, height);
}

// One run of the window: its events, frames and how it ends.
class WindowLoop {
public:
    WindowLoop(const AppOptions& options, GameWindow& window)
        : options_(options), window_(window), overlay_(FontMetrics::Default().file(), options.labels) {}

    int Run();
    // The script's frames, each drawn and shown; its answers on standard output.
    int RunScript();

private:
    void PollEvents();
    void DrawFrame(float delta);
    // What a frame draws, taken without drawing, so that it can be done before the last frame is shown.
    void PrepareFrame(float delta);
    void DrawPrepared();
    bool Capture(const std::string& file, std::string& error);
    int Finish(int status);
    // The autoplayer's turn before a frame; an exit status once it has finished.
    std::optional<int> StepBot();

    // Options and window are borrowed, so both must outlive the loop.
    const AppOptions& options_;
    GameWindow& window_;
    SceneRenderer scene_;
    Overlay overlay_;
    DesktopControls controls_;
    WindowLifecycle lifecycle_;
    std::unique_ptr<Autoplayer> bot_;
    bool closed_ = false;
};

int WindowLoop::Run() {
    const auto start = Clock::now();
    auto last = start;
    int frames = 0;
    // The frame drawn last is shown after the next update and the next frame's preparation:
    // the rasteriser fills its pixels while the game runs, and the picture shown is the same.
    bool drawn = false;
    while (!closed_ && !Application::quitRequested()) {
        const auto now = Clock::now();
        const float delta = frames == 0 ? 1.0f / 60 : std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        PollEvents();
        if (closed_) break;
        if (const auto done = StepBot()) return Finish(*done);
        Runtime::Frame(delta);
        PrepareFrame(delta);
        if (drawn) window_.Swap();
        DrawPrepared();
        drawn = true;
        ++frames;
        if (options_.screenshot && Time::unscaledTimeExact() >= options_.screenshotAfter) {
            std::string error;
            if (!Screenshot::WritePng(*options_.screenshot, window_.width(), window_.height(), window_.ReadPixels(),
                                      error)) {
                std::cerr << "wendmoor: " << error << "\n";
                return Finish(2);
            }
            return Finish(0);
        }
        if (options_.benchFrames && frames >= *options_.benchFrames) {
            window_.Swap();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            std::cout << nlohmann::json{{"fps", seconds > 0 ? frames / seconds : 0.0}, {"frames", frames}}.dump()
                      << std::endl;
            return Finish(0);
        }
    }
    return Finish(0);
}

int WindowLoop::RunScript() {
    const auto frameSeconds = static_cast<float>(options_.frameMs / 1000.0);
    ScriptDriver driver(frameSeconds);
    ScriptSession::RegisterVerbs(driver);
    ScreenshotVerbs::Register(driver, [this](const std::string& file, std::string& error) { return Capture(file, error); });
    driver.SetAfterFrame([this, &driver, frameSeconds] {
        PollEvents();
        // Closing the window becomes a quit request to the driver, so this frame is still drawn
        // and swapped.
        if (closed_) driver.RequestQuit();
        DrawFrame(frameSeconds);
        window_.Swap();
    });
    DrawFrame(frameSeconds);  // a screenshot before the first frame shows the scene as loaded
    return Finish(ScriptSession::Run(driver, options_));
}

bool WindowLoop::Capture(const std::string& file, std::string& error) {
    // Draws again because the last script frame was already swapped away; the zero delta lets no
    // time pass for the overlay.
    DrawFrame(0);
    return Screenshot::WritePng(file, window_.width(), window_.height(), window_.ReadPixels(), error);
}

std::optional<int> WindowLoop::StepBot() {
    if (!options_.bot) return std::nullopt;
    // Made on the first turn and kept, so later turns continue the same play.
    if (!bot_) bot_ = std::make_unique<Autoplayer>(*options_.bot, options_.botSeconds);
    const Autoplayer::State state = bot_->Step();
    if (state == Autoplayer::State::Playing) return std::nullopt;
    // The ordered kind keeps insertion order, so cmd and ok lead the line, followed by the
    // summary's fields or by the error.
    nlohmann::ordered_json answer = {{"cmd", "bot"}, {"ok", state == Autoplayer::State::Completed}};
    const nlohmann::ordered_json summary = bot_->Summary();
    if (state == Autoplayer::State::Completed)
        for (auto it = summary.begin(); it != summary.end(); ++it) answer[it.key()] = it.value();
    else
        answer["error"] = bot_->error();
    std::cout << answer.dump() << std::endl;
    return state == Autoplayer::State::Completed ? 0 : 1;
}

void WindowLoop::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closed_ = true;
        // Only this window's events can pause or resume, while the controls below see each event
        // whatever its window.
        if (e.type == SDL_WINDOWEVENT && e.window.windowID == window_.id()) lifecycle_.Handle(e.window);
        controls_.Handle(e, window_.width(), window_.height());
    }
    // Settled once after the queue is empty, and only on a difference, so several capture changes
    // within one poll make at most one switch.
    if (static_cast<bool>(SDL_GetRelativeMouseMode()) != controls_.mouseCaptured())
        SDL_SetRelativeMouseMode(controls_.mouseCaptured() ? SDL_TRUE : SDL_FALSE);
}

void WindowLoop::DrawFrame(float delta) {
    PrepareFrame(delta);
    DrawPrepared();
}

void WindowLoop::PrepareFrame(float delta) {
    const int w = window_.width(), h = window_.height();
    SetScreenSize(w, h);
    scene_.Prepare();
    overlay_.Layout(w, h, delta);
}

void WindowLoop::DrawPrepared() {
    scene_.Render(window_.width(), window_.height());
    overlay_.Draw();
    window_.Flush();
}

int WindowLoop::Finish(int status) {
    Runtime::ApplicationQuit();
    return status;
}

}  // namespace

int WindowedRunner::Run(const AppOptions& options) {
    AndroidBridge::SetOpenLinksInBrowser(true);
    // A measure or a script runs as fast as it can, not at the display's pace.
    const bool vsync = !options.benchFrames && !options.script;
    WindowSettings settings{options.windowWidth, options.windowHeight, options.fullscreen, vsync};
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(settings, error);
    if (!window) {
        std::cerr << "wendmoor: " << error << ".\n"
                  << "  Without a display, run it headless:      wendmoor --headless --script FILE\n"
                  << "  or in a virtual display (package xvfb):  xvfb-run -a wendmoor\n";
        return kNoDisplay;
    }
    // The window's actual size replaces the one set from the options at start-up.
    SetScreenSize(window->width(), window->height());
    Audio::OpenSystemDevice();
    try {
        // Declared after the window and so destroyed before it, even when an exception unwinds:
        // the renderer and overlay go while the window still exists.
        WindowLoop loop(options, *window);
        return options.script ? loop.RunScript() : loop.Run();
    } catch (const std::runtime_error& e) {
        std::cerr << "wendmoor: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace wm

// What the game binary looks up when it opens the window module.
extern "C" int wendmoor_run_window(const wm::AppOptions& options) { return wm::WindowedRunner::Run(options); }
