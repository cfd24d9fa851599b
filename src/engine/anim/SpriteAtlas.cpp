/*
 * Builds sprite atlases from a folder of SVG files or from Resources, and answers lookups by
 * sprite name. Both factories pass their sprites to Add, which keys the map that GetSprite and
 * GetSprites read. Failures are logged, and the factories still return an atlas, possibly an empty
 * one.
 */
#include "engine/anim/SpriteAtlas.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
std::vector<std::filesystem::path> SvgFilesIn(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<std::filesystem::path> files;
    // The error_code overloads report a failure through error instead of throwing; a failed open
    // or step ends the loop and leaves error set for the caller.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".svg" && it->is_regular_file(error)) files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the load and log order repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFolder(const std::filesystem::path& folder) {
    auto atlas = std::make_shared<SpriteAtlas>(folder.filename().string());
    std::error_code error;
    const auto files = SvgFilesIn(folder, error);
    if (error) {
        Log::Error("Sprite atlas folder [" + folder.string() + "] could not be read: " + error.message());
        // Callers get an empty atlas here, not null, and files listed before the error are
        // dropped.
        return atlas;
    }
    SvgRasterizer rasterizer;
    for (const auto& file : files) {
        const auto natural = rasterizer.NaturalSize(file.string());
        if (!natural) continue;  // the rasterizer has logged why
        auto sprite = std::make_shared<Sprite>();
        sprite->name = file.stem().string();
        sprite->svgPath = file.string();
        sprite->size = {static_cast<float>(natural->width), static_cast<float>(natural->height)};
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromResources(std::string_view folder) {
    auto atlas = std::make_shared<SpriteAtlas>(std::string(folder));
    for (auto& sprite : Resources::LoadAll<Sprite>(folder)) atlas->Add(std::move(sprite));
    if (atlas->spriteCount() == 0) Log::Error("Sprite atlas [" + std::string(folder) + "] found no sprites");
    return atlas;
}

void SpriteAtlas::Add(SpriteRef sprite) {
    // The key is read from the sprite itself, so a null one has to be turned away first.
    if (!sprite) return;
    const std::string key = sprite->name;
    sprites_[key] = std::move(sprite);
}

SpriteAtlas::SpriteRef SpriteAtlas::GetSprite(std::string_view spriteName) const {
    if (auto it = sprites_.find(spriteName); it != sprites_.end()) return it->second;
    Log::Error("Sprite [" + std::string(spriteName) + "] was not found in the atlas [" + name_ + "]");
    return nullptr;
}

std::vector<SpriteAtlas::SpriteRef> SpriteAtlas::GetSprites() const {
    std::vector<SpriteRef> out;
    // The map yields names in string order, so "run10" comes before "run2"; numbered frames need
    // zero padding to play in sequence.
    for (const auto& [name, sprite] : sprites_) out.push_back(sprite);
    return out;
}

}  // namespace engine
