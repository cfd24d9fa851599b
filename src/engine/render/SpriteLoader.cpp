/*
 * Registers one loader for both kinds of picture: a PNG is decoded at once into pixels, while an
 * SVG is only measured and its path kept for drawing later. A null result means the picture could
 * not be decoded or has no usable size.
 */
#include "engine/render/SpriteLoader.h"

#include "engine/core/Resources.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {

void RegisterSpriteLoader(SvgRasterizer& rasterizer) {
    // The lambda holds the rasterizer by reference, so the rasterizer must outlive every load made
    // through it.
    Resources::AddLoader<Sprite>(
        {".svg", ".png"}, [&rasterizer](const std::filesystem::path& file, const std::string&) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = file.stem().string();
            if (file.extension() == ".png") {
                sprite->image = PngCodec::LoadPng(file.string());
                if (!sprite->image) return std::shared_ptr<Sprite>();
                sprite->size = {static_cast<float>(sprite->image->Width()),
                                static_cast<float>(sprite->image->Height())};
                return sprite;
            }
            const auto natural = rasterizer.NaturalSize(file.string());
            if (!natural) return std::shared_ptr<Sprite>();
            sprite->svgPath = file.string();
            sprite->size = {static_cast<float>(natural->width), static_cast<float>(natural->height)};
            return sprite;
        });
}

}  // namespace engine
