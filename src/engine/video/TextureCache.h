#pragma once

#include <map>
#include <memory>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// One SDL texture per picture, uploaded on first use and destroyed once the picture is gone or has not
// been shown for a while (the picture may live on in a cache of rasters; uploading it again is cheap).
class TextureCache {
  public:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        // No translucent pixel: may be copied without blending.
        bool opaque = false;
    };

    // Frames a texture is kept without being used.
    static constexpr long kKeepFrames = 120;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // No texture, logged once per picture, when SDL cannot make it.
    Uploaded Get(const std::shared_ptr<const Image>& image);
    // Keeps the picture's texture, if it has one, as if it had been drawn this frame.
    void Touch(const Image* image);
    // Ends the frame: destroys the textures whose pictures nobody holds any more or that were not
    // used for kKeepFrames frames.
    void DropUnused();

    std::size_t size() const { return entries_.size(); }
    long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<const Image> image;
        Uploaded uploaded;
        long lastUsed = 0;
    };

    Uploaded Upload(const Image& image);
    bool Fill(SDL_Texture* texture, const Image& image) const;

    SDL_Renderer* renderer_;
    std::map<const Image*, Entry> entries_;
    // Software textures are written in place; others through a converted copy.
    bool software_;
    long frame_ = 0;
    long uploads_ = 0;
};

}  // namespace engine
