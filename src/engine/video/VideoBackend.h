#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine::ui {
class InputQueue;
struct DrawList;
}  // namespace engine::ui

namespace engine {

// Where frames are drawn: a window on the desktop, or an offscreen picture for screenshots.
// Each frame: PumpEvents, then Draw, then (optionally) SaveScreenshot, then Present.
class VideoBackend {
  public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // How a window was left, to open it the same way next time.
    struct WindowState {
        bool fullScreen = false;
        Size windowed;  // in the desktop's units, as the window was last sized when not full screen
    };

    virtual ~VideoBackend() = default;

    // A resizable window titled "Farm", shrunk to fit the desktop if need be, or full screen.
    // Null, with one error line, when there is no display to open it on.
    static std::unique_ptr<VideoBackend> OpenWindow(int width, int height, bool fullScreen = false);
    // A software renderer drawing into memory: needs no display at all. Null, logged, on failure.
    static std::unique_ptr<VideoBackend> OpenOffscreen(int width, int height);

    // Feeds pending window events to the input queue and the current world.
    virtual void PumpEvents(ui::InputQueue& input) = 0;
    // Whether this frame's Draw would use a draw list at all; false lets the caller skip making one.
    virtual bool NeedsDrawList() const { return true; }
    virtual void Draw(const ui::DrawList& list) = 0;
    // Pictures that the next drawn frame does not show are forgotten after it (a scene has gone).
    virtual void ForgetUnshownPictures() = 0;
    // The next Draw is followed by a screenshot: it draws that frame, whatever it may skip otherwise.
    virtual void ExpectScreenshot() {}
    // Shows the drawn frame, waiting for the next frame's time if need be.
    virtual void Present() = 0;
    // The frame of the last Draw as a PNG file (before Present: a window's shown frame is gone after).
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // The drawing area in pixels.
    virtual Size size() const = 0;
    // A window's state; none offscreen.
    virtual std::optional<WindowState> windowState() const { return std::nullopt; }
};

}  // namespace engine
