#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;

// Sprites looked up by name, such as the frames of a frame-by-frame animation.
class SpriteAtlas {
  public:
    using SpriteRef = std::shared_ptr<const Sprite>;

    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

    // One sprite per SVG file of the folder, named by the file name without ".svg", at the size the
    // file declares. A missing folder or an unreadable file is logged; the rest still loads.
    static std::shared_ptr<SpriteAtlas> LoadFolder(const std::filesystem::path& folder);
    // The sprites that Resources finds below a resource folder.
    static std::shared_ptr<SpriteAtlas> FromResources(std::string_view folder);

    // A sprite of the same name is replaced.
    void Add(SpriteRef sprite);
    // Null, with a logged error naming the sprite, when there is none of that name.
    SpriteRef GetSprite(std::string_view spriteName) const;
    // Every sprite, by name.
    std::vector<SpriteRef> GetSprites() const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
};

}  // namespace engine
