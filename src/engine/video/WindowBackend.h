#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/video/CursorHider.h"
#include "engine/video/FrameDamage.h"
#include "engine/video/FrameLimiter.h"
#include "engine/video/Renderer.h"
#include "engine/video/SdlEventPump.h"
#include "engine/video/VideoBackend.h"

struct SDL_Window;

namespace engine {

// Whether an OpenGL renderer's name (GL_RENDERER) is one of Mesa's drivers that draw on the processor.
bool IsSoftwareGl(const std::string& glRenderer);

// A desktop window. Where a GPU draws, an accelerated renderer with vsync redraws changed frames
// whole; where OpenGL itself would run on the processor (llvmpipe, softpipe, no GPU at all), SDL's
// software renderer draws into the window's own framebuffer and only the changed rectangles are
// redrawn and sent to the display. A frame that looks like the last one presents nothing; one that
// shows only ambient motion (nobody has touched anything for a moment) is presented at 20 a second;
// a hidden or minimized window draws nothing. F11 switches desktop full screen on and off; the
// engine's screen size follows the window's size in pixels.
class WindowBackend : public VideoBackend {
  public:
    // Frames at full rate after the last pointer or key event: a glide or a bounce that a touch
    // started is followed at full rate too.
    static constexpr long kFullRateFramesAfterInput = 90;
    // Drawn frames without a change after which the picture counts as still: every raster has
    // settled to its drawn size, so frames skipped at the ambient rate need not even be looked at.
    static constexpr long kStillAfterFrames = 12;
    // Ambient motion is presented once in this many frames.
    // Slow breathing, drifting clouds and twinkles look the same at 20 frames a second.
    static constexpr long kAmbientFrameStride = 3;

    // Null when there is no display (one line says what to do instead) or no window can be made.
    static std::unique_ptr<WindowBackend> Open(int width, int height, bool fullScreen = false);
    ~WindowBackend() override;

    void PumpEvents(ui::InputQueue& input) override;
    bool NeedsDrawList() const override;
    void Draw(const ui::DrawList& list) override;
    void ExpectScreenshot() override { screenshotDue_ = true; }
    void ForgetUnshownPictures() override { renderer_->ForgetUnshownAfterNextFrame(); }
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    Size size() const override;
    std::optional<WindowState> windowState() const override;

    // Drawn in software into the window's framebuffer, changed rectangles only.
    bool software() const { return software_; }
    // Frames drawn and presented (some of their pixels at least) since the window opened.
    long presentedFrames() const { return presentedFrames_; }

  private:
    WindowBackend(SDL_Window* window, SDL_Renderer* target, bool software);
    void SetFullScreen(bool fullScreen);
    // Tells the event pump and the engine's screen the window's current size.
    void SizeChanged();
    // Ambient motion only, and this frame is one of those it skips.
    bool SkipsThisFrame() const;

    SDL_Window* window_;
    SDL_Renderer* target_;
    bool software_;
    std::unique_ptr<Renderer> renderer_;
    SdlEventPump pump_;
    CursorHider cursor_;
    Size windowed_;
    FrameLimiter limiter_;
    FrameDamage damage_;
    // What the frame drew: the areas to send to the display (software) or anything at all (GPU).
    std::vector<PixelBox> drawnAreas_;
    bool visible_ = true;
    bool screenshotDue_ = false;
    long frame_ = 0;
    long lastInputFrame_ = -kFullRateFramesAfterInput;
    long presentedFrames_ = 0;
    long unchangedFrames_ = 0;
};

}  // namespace engine
