#pragma once

#include <map>
#include <memory>

#include "engine/render/Image.h"
#include "engine/video/PictureTexture.h"

struct SDL_Renderer;

namespace engine {

// Textures of pictures that others own and keep (bitmap sprites, video frames, downloads): uploaded on
// first use and destroyed once the picture is gone or has not been shown for a while.
class TextureCache {
  public:
    // Frames a texture is kept without being used.
    static constexpr long kKeepFrames = 120;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null, logged once per picture, when SDL cannot make it.
    std::shared_ptr<const PictureTexture> Get(const std::shared_ptr<const Image>& image);
    // Ends the frame: drops the textures whose pictures nobody holds any more or that were not used for
    // kKeepFrames frames.
    void DropUnused();

    std::size_t size() const { return entries_.size(); }
    long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<const Image> image;
        std::shared_ptr<const PictureTexture> texture;
        long lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::map<const Image*, Entry> entries_;
    long frame_ = 0;
    long uploads_ = 0;
};

}  // namespace engine
