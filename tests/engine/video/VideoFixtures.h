#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTestFiles.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawItem.h"
#include "engine/video/PictureTexture.h"

namespace engine::testing {

constexpr Rgba8 kSkyPixel{0x8f, 0xd3, 0xf4, 255};
constexpr Rgba8 kRedPixel{255, 0, 0, 255};
constexpr Rgba8 kBluePixel{0, 0, 255, 255};
constexpr Rgba8 kWhitePixel{255, 255, 255, 255};

inline std::shared_ptr<const Image> FilledImage(int width, int height, Rgba8 color) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->Set(x, y, color);
    return image;
}

inline std::shared_ptr<const Sprite> BitmapSprite(std::shared_ptr<const Image> image,
                                                  std::string name = "bitmap") {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->image = std::move(image);
    return sprite;
}

inline std::shared_ptr<const Sprite> VectorSprite(std::string svgPath) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = svgPath;
    sprite->svgPath = std::move(svgPath);
    return sprite;
}

// A sprite item covering a rectangle given in screen pixels (origin bottom-left).
inline ui::DrawItem SpriteItem(std::shared_ptr<const Sprite> sprite, Rect onScreen) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Sprite;
    item.sprite = std::move(sprite);
    item.rect = onScreen;
    return item;
}

// The same, with the local rectangle centred on the origin and placed by a turn and a scale.
inline ui::DrawItem TransformedSpriteItem(std::shared_ptr<const Sprite> sprite, Vector2 size, Vector2 centre,
                                          float degrees, Vector2 scale) {
    ui::DrawItem item = SpriteItem(std::move(sprite), {-size.x / 2, -size.y / 2, size.x, size.y});
    item.transform = Affine2D::TRS(centre, degrees, scale);
    return item;
}

// A pixel of a frame, addressed like the screen: from the bottom-left corner, y up.
inline Rgba8 ScreenPixel(const Image& frame, int x, int y) {
    return frame.At(x, frame.Height() - 1 - y);
}

// Square art: red left half, blue right half (the render fixture halves.svg, as text).
inline std::string HalvesSvg() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
           R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
           R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";
}

// SDL's software renderer over a picture in memory, for what needs textures without a whole backend.
struct SoftwareScreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    SoftwareScreen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareScreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
};

// A pixel of a software renderer's texture, read in place.
inline Rgba8 TexturePixel(const PictureTexture& texture, int x, int y) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.texture(), nullptr, &pixels, &pitch) != 0) {
        ADD_FAILURE() << "cannot lock the texture: " << SDL_GetError();
        return {};
    }
    std::uint32_t word = 0;
    std::memcpy(&word, static_cast<const std::uint8_t*>(pixels) + y * pitch + x * 4, 4);
    SDL_UnlockTexture(texture.texture());
    return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 24)};
}

}  // namespace engine::testing
