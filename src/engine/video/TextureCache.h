#pragma once

#include <map>
#include <memory>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// One SDL texture per picture, uploaded on first use and destroyed once the picture is gone.
class TextureCache {
  public:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        // No translucent pixel: may be copied without blending.
        bool opaque = false;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // No texture, logged once per picture, when SDL cannot make it.
    Uploaded Get(const std::shared_ptr<const Image>& image);
    // Destroys the textures whose pictures nobody holds any more.
    void DropUnused();

    std::size_t size() const { return entries_.size(); }
    long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<const Image> image;
        Uploaded uploaded;
    };

    Uploaded Upload(const Image& image);

    SDL_Renderer* renderer_;
    std::map<const Image*, Entry> entries_;
    long uploads_ = 0;
};

}  // namespace engine
