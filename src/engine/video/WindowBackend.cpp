#include "engine/video/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/video/FrameCapture.h"

namespace engine {

namespace {

constexpr const char* kNoDisplay =
    "farm: no display available (is DISPLAY or WAYLAND_DISPLAY set?); run with --headless, and add "
    "--screenshot FILE to draw offscreen";

// Scales the size down, keeping its proportions, until it fits the desktop's usable area.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double scale =
        std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

// Without a desktop SDL falls back to drivers that show nothing; only someone who asks for one by
// name (SDL_VIDEODRIVER) gets it.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const bool invisible = SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !invisible || (asked && SDL_strcasecmp(asked, driver) == 0);
}

bool IsFullScreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace

std::unique_ptr<VideoBackend> VideoBackend::OpenWindow(int width, int height) {
    return WindowBackend::Open(width, height);
}

std::unique_ptr<WindowBackend> WindowBackend::Open(int width, int height) {
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started || !HasDisplay()) {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Error(kNoDisplay);
        return nullptr;
    }
    width = width > 0 ? width : 1920;
    height = height > 0 ? height : 1080;
    FitToDesktop(width, height);
    SDL_Window* window = SDL_CreateWindow("Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* target =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !target) {
        Log::Warning(std::string("WindowBackend: no accelerated renderer, drawing in software: ") +
                     SDL_GetError());
        target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!target) {
        Log::Error(std::string("farm: cannot open a window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(new WindowBackend(window, target));
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* target)
    : window_(window), target_(target), renderer_(std::make_unique<Renderer>(target)) {
    if (World::exists()) Screen::SetFullScreen(IsFullScreen(window_));
    SizeChanged();
}

WindowBackend::~WindowBackend() {
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(target_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::PumpEvents(ui::InputQueue& input) {
    // The game may ask for full screen through Screen as well.
    if (World::exists() && Screen::fullScreen() != IsFullScreen(window_)) SetFullScreen(Screen::fullScreen());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (pump_.Handle(event, input)) {
            case SdlEventPump::WindowAction::ToggleFullScreen:
                SetFullScreen(!IsFullScreen(window_));
                break;
            case SdlEventPump::WindowAction::Resized:
                SizeChanged();
                break;
            case SdlEventPump::WindowAction::None:
                break;
        }
    }
}

void WindowBackend::Draw(const ui::DrawList& list) {
    renderer_->Draw(list);
}

void WindowBackend::Present() {
    SDL_RenderPresent(target_);
    limiter_.Wait(Application::targetFrameRate());
}

bool WindowBackend::SaveScreenshot(const std::string& path) {
    return FrameCapture::SavePng(target_, path);
}

VideoBackend::Size WindowBackend::size() const {
    Size size;
    SDL_GetRendererOutputSize(target_, &size.width, &size.height);
    return size;
}

void WindowBackend::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("WindowBackend: cannot switch full screen: ") + SDL_GetError());
    }
    if (World::exists()) Screen::SetFullScreen(IsFullScreen(window_));
    SizeChanged();
}

void WindowBackend::SizeChanged() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Size pixels = size();
    pump_.SetSizes(windowWidth, windowHeight, pixels.width, pixels.height);
    if (World::exists()) Screen::SetSize(pixels.width, pixels.height);
}

}  // namespace engine
