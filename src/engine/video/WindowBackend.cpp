/*
 * Opens the desktop window on an accelerated or a software SDL renderer and carries each frame
 * from events to the display. PumpEvents advances the frame count and notes input, and from these
 * Draw decides whether to skip the frame. Draw leaves the areas it painted in drawnAreas_,
 * SaveScreenshot may fill them in on a GPU, and Present sends them out and clears them, so the
 * three have to run in that order. While a World exists, full screen and pixel size are mirrored
 * into Screen.
 */
#include "engine/video/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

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
    // The smallest ratio wins, and 1.0 keeps a small window from growing: 1920 x 1080 in a usable
    // 960 x 1000 gives min(1, 0.5, 0.93), so 960 x 540. Width and height are divisors and must be
    // positive, which Open ensures first.
    const double scale =
        std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

// Without a desktop SDL falls back to drivers that show nothing; only someone who asks for one by
// name (SDL_VIDEODRIVER) gets it.
bool HasDisplay() {
    // There is a current driver only once the video subsystem has started, so Open calls this
    // after SDL_InitSubSystem.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const bool invisible = SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !invisible || (asked && SDL_strcasecmp(asked, driver) == 0);
}

// Without a GPU driver (no DRM device: a virtual display, a VM) OpenGL can only be Mesa's software
// rasterizer, so there is no point loading it.
bool HasGpuDevice() {
    // The error code keeps both calls from throwing. A directory that cannot be read makes
    // is_empty return false and so counts as a device.
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) && !std::filesystem::is_empty("/dev/dri", error);
}

// An SDL renderer that draws on the processor: SDL's own, or OpenGL through Mesa's software drivers.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer that cannot describe itself counts as software, while an OpenGL one whose name
    // cannot be read counts as hardware.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    // Six characters cover "opengl", "opengles" and "opengles2" alike.
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    // glGetString answers only for a current OpenGL context, so the renderer has to exist before
    // this is asked.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && IsSoftwareGl(reinterpret_cast<const char*>(name));
}

// SDL's software renderer over the window's own framebuffer, not over an OpenGL texture.
SDL_Renderer* OpenSoftwareRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer for the machine: the one SDL_RENDER_DRIVER names if set, else the GPU's, unless
// OpenGL would draw on the processor anyway.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as unset. A driver asked for by name skips both the device check and
    // the software check below, so OpenGL on the processor can still be had on request.
    if (asked && *asked) {
        if (SDL_strcasecmp(asked, "software") == 0) return OpenSoftwareRenderer(window);
    } else if (!HasGpuDevice()) {
        return OpenSoftwareRenderer(window);
    }
    SDL_Renderer* accelerated =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!accelerated) {
        Log::Warning(std::string("WindowBackend: no accelerated renderer, drawing in software: ") +
                     SDL_GetError());
        return OpenSoftwareRenderer(window);
    }
    if (!(asked && *asked) && DrawsOnTheProcessor(accelerated)) {
        // SDL allows one renderer per window, so this one has to go before the software one is
        // created.
        SDL_DestroyRenderer(accelerated);
        return OpenSoftwareRenderer(window);
    }
    return accelerated;
}

// Looks at SDL's flag alone, unlike DrawsOnTheProcessor: an OpenGL renderer running on the
// processor is still presented with SDL_RenderPresent, because it has no window surface to update.
bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The desktop full screen flag consists of several bits, one of them shared with exclusive full
// screen, so the whole mask is compared.
bool IsFullScreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace

std::unique_ptr<VideoBackend> VideoBackend::OpenWindow(int width, int height, bool fullScreen) {
    return WindowBackend::Open(width, height, fullScreen);
}

std::unique_ptr<WindowBackend> WindowBackend::Open(int width, int height, bool fullScreen) {
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started || !HasDisplay()) {
        // Subsystem starts are counted by SDL, so only a start that succeeded is undone.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Log::Error(kNoDisplay);
        return nullptr;
    }
    width = width > 0 ? width : 1920;
    height = height > 0 ? height : 1080;
    FitToDesktop(width, height);
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Farm", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    SDL_Renderer* target = window ? OpenRenderer(window) : nullptr;
    if (!target) {
        // The error text is read before the clean-up calls, which could replace it.
        Log::Error(std::string("farm: cannot open a window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach. From here on the backend
    // owns the window, the renderer and the subsystem start.
    return std::unique_ptr<WindowBackend>(new WindowBackend(window, target, IsSoftwareRenderer(target)));
}

bool IsSoftwareGl(const std::string& glRenderer) {
    // Matches part of the name, case included, since drivers add details such as the LLVM version
    // after it.
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (glRenderer.find(name) != std::string::npos) return true;
    }
    return false;
}

WindowBackend::WindowBackend(SDL_Window* window, SDL_Renderer* target, bool software)
    : window_(window), target_(target), software_(software), renderer_(std::make_unique<Renderer>(target)) {
    // Screen takes the window's state here, so that the first PumpEvents finds no difference
    // between them and leaves the window as it was opened.
    if (World::exists()) Screen::SetFullScreen(IsFullScreen(window_));
    SizeChanged();
}

// Tears down from users to owners: textures, SDL renderer, window, and last the subsystem start
// made in Open.
WindowBackend::~WindowBackend() {
    // Their textures belong to the SDL renderer.
    damage_ = {};
    renderer_.reset();
    SDL_DestroyRenderer(target_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::PumpEvents(ui::InputQueue& input) {
    // Counted here and not in Draw, because the caller may leave Draw out when NeedsDrawList is
    // false. The frame rate rules rely on one call per frame.
    ++frame_;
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
            case SdlEventPump::WindowAction::Hidden:
                visible_ = false;
                break;
            case SdlEventPump::WindowAction::Shown:
                visible_ = true;
                // Makes the next comparison start afresh, since the window may have lost its
                // contents while hidden.
                damage_.Invalidate();
                break;
            case SdlEventPump::WindowAction::Exposed:
                damage_.Invalidate();
                break;
            case SdlEventPump::WindowAction::None:
                break;
        }
    }
    // A held pointer counts as input in each frame, so a drag that pauses stays at full rate.
    if (pump_.TakeInputSeen() || pump_.pointerHeld()) lastInputFrame_ = frame_;
    const double now = static_cast<double>(SDL_GetTicks64()) / 1000;
    if (pump_.TakeMouseMoved()) cursor_.Moved(now);
    // SDL is told only when the wanted state differs from the one it reports.
    if (const bool shown = cursor_.Shown(IsFullScreen(window_), now);
        shown != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE))
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool WindowBackend::SkipsThisFrame() const {
    // With the last input in frame 100, frames up to 190 run at full rate. Frame 191 is ambient
    // and skipped, as 191 % 3 is 2, and 192 is drawn.
    const bool ambient = frame_ - lastInputFrame_ > kFullRateFramesAfterInput;
    return ambient && !screenshotDue_ && frame_ % kAmbientFrameStride != 0;
}

bool WindowBackend::NeedsDrawList() const {
    // A skipped frame still needs its list until 12 drawn frames in a row were unchanged, because
    // Prepare may still be settling rasters.
    return visible_ && !(SkipsThisFrame() && unchangedFrames_ >= kStillAfterFrames);
}

void WindowBackend::Draw(const ui::DrawList& list) {
    drawnAreas_.clear();
    if (!visible_) return;
    // Skipped frames still choose their rasters, so that the pictures shown do not depend on the rate.
    std::vector<ItemLook> looks = renderer_->Prepare(list);
    // unchangedFrames_ stays as it is here: only frames that were compared count towards
    // stillness.
    if (SkipsThisFrame()) {
        renderer_->EndFrame();
        return;
    }
    const PixelBox screen = renderer_->screen();
    // The looks are moved into damage_, so the drawing below reads them back from there.
    drawnAreas_ = damage_.Compare(list, std::move(looks), screen.right, screen.bottom);
    unchangedFrames_ = drawnAreas_.empty() ? unchangedFrames_ + 1 : 0;
    // A GPU's back buffer does not keep the last frame: a changed frame is drawn whole.
    if (!software_ && !drawnAreas_.empty()) drawnAreas_ = {screen};
    renderer_->DrawAreas(damage_.last(), damage_.lastLooks(), drawnAreas_);
    renderer_->EndFrame();
}

void WindowBackend::Present() {
    // An expected screenshot holds for one frame, whether or not anything was drawn in it.
    screenshotDue_ = false;
    if (!drawnAreas_.empty()) {
        ++presentedFrames_;
        if (software_) {
            // SDL batches drawing commands; without the flush the rectangles could be sent before
            // their pixels are in the window surface.
            SDL_RenderFlush(target_);
            std::vector<SDL_Rect> rects;
            rects.reserve(drawnAreas_.size());
            // Right and bottom are exclusive: a box from (10, 20) to (110, 70) becomes 100 x 50.
            for (const PixelBox& box : drawnAreas_)
                rects.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        } else {
            SDL_RenderPresent(target_);
        }
    }
    drawnAreas_.clear();
    // Waits even when nothing was presented, as an unchanged frame gets no pause from vsync.
    limiter_.Wait(Application::targetFrameRate());
}

bool WindowBackend::SaveScreenshot(const std::string& path) {
    // A GPU frame that was not drawn has no picture in the back buffer.
    if (!software_ && drawnAreas_.empty()) {
        // Filling drawnAreas_ also makes the following Present show this redraw. In software the
        // framebuffer still holds the last frame, so it is saved as it stands.
        drawnAreas_ = {renderer_->screen()};
        renderer_->DrawAreas(damage_.last(), damage_.lastLooks(), drawnAreas_);
    }
    return FrameCapture::SavePng(target_, path);
}

std::optional<VideoBackend::WindowState> WindowBackend::windowState() const {
    return WindowState{IsFullScreen(window_), windowed_};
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
    // Reads the state back from the window instead of trusting the request. After a failed switch
    // Screen would otherwise keep differing, and PumpEvents would try again every frame.
    if (World::exists()) Screen::SetFullScreen(IsFullScreen(window_));
    SizeChanged();
}

void WindowBackend::SizeChanged() {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Full screen sizes are left out so that windowed_ keeps the size to return to; it stays 0 x 0
    // while a window opened full screen has not left it.
    if (!IsFullScreen(window_)) windowed_ = {windowWidth, windowHeight};
    const Size pixels = size();
    // The two sizes differ on high-density displays: an 800 x 600 window at scale 2 has 1600 x
    // 1200 pixels. Screen gets the pixels.
    pump_.SetSizes(windowWidth, windowHeight, pixels.width, pixels.height);
    if (World::exists()) Screen::SetSize(pixels.width, pixels.height);
}

}  // namespace engine
