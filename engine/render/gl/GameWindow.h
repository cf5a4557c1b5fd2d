#pragma once
// The desktop window the game is played in, with its OpenGL 3.3 core context.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace wm {

struct WindowSettings {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

class GameWindow {
public:
    // Null with `error` set when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The drawable size in pixels.
    int width() const;
    int height() const;
    uint32_t id() const;
    // Hands what is drawn to the rasteriser without waiting for it, so that it fills pixels
    // while this thread goes on.
    void Flush();
    void Swap();
    // The picture drawn so far this frame, bottom row first, RGBA.
    std::vector<uint8_t> ReadPixels() const;

private:
    GameWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
    SDL_Window* window_;
    void* context_;
};

}  // namespace wm
