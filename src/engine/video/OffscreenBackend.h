#pragma once

#include <memory>

#include "engine/video/Renderer.h"
#include "engine/video/VideoBackend.h"

struct SDL_Surface;

namespace engine {

// Draws with SDL's software renderer into a picture in memory: no window, no display, the same
// pixels on every machine.
class OffscreenBackend : public VideoBackend {
  public:
    // Null, logged, when SDL cannot make the picture or its renderer.
    static std::unique_ptr<OffscreenBackend> Open(int width, int height);
    ~OffscreenBackend() override;

    void PumpEvents(ui::InputQueue&) override {}
    void Draw(const ui::DrawList& list) override;
    void ForgetUnshownPictures() override { renderer_->ForgetUnshownAfterNextFrame(); }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override;
    Size size() const override { return size_; }

    // What the last Draw left in the picture.
    Image Frame() const;
    const Renderer& renderer() const { return *renderer_; }

  private:
    OffscreenBackend(SDL_Surface* surface, SDL_Renderer* target);

    SDL_Surface* surface_;
    SDL_Renderer* target_;
    std::unique_ptr<Renderer> renderer_;
    Size size_;
};

}  // namespace engine
