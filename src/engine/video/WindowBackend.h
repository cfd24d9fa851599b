#pragma once

#include <memory>

#include "engine/video/FrameLimiter.h"
#include "engine/video/Renderer.h"
#include "engine/video/SdlEventPump.h"
#include "engine/video/VideoBackend.h"

struct SDL_Window;

namespace engine {

// A desktop window drawn with an accelerated, vsynced renderer. F11 switches desktop full screen on
// and off; the engine's screen size follows the window's size in pixels.
class WindowBackend : public VideoBackend {
  public:
    // Null when there is no display (one line says what to do instead) or no window can be made.
    static std::unique_ptr<WindowBackend> Open(int width, int height);
    ~WindowBackend() override;

    void PumpEvents(ui::InputQueue& input) override;
    void Draw(const ui::DrawList& list) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    Size size() const override;

  private:
    WindowBackend(SDL_Window* window, SDL_Renderer* target);
    void SetFullScreen(bool fullScreen);
    // Tells the event pump and the engine's screen the window's current size.
    void SizeChanged();

    SDL_Window* window_;
    SDL_Renderer* target_;
    std::unique_ptr<Renderer> renderer_;
    SdlEventPump pump_;
    FrameLimiter limiter_;
};

}  // namespace engine
