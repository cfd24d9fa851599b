/*
 * Fetches a game's pictures from the file manager, null without a manager or a name, and orders
 * games for display.
 */
#include "core/GameParams.h"

#include "core/FileManager.h"

namespace RiloCore {

namespace {

std::shared_ptr<engine::Sprite> SpriteOf(const std::string& name) {
    auto* files = FileManager::instance();
    return files && !name.empty() ? files->GetSprite(name) : nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> GameParams::GetIconSprite() const {
    return SpriteOf(IconTextureName);
}

std::shared_ptr<engine::Sprite> GameParams::GetBannerSprite() const {
    return SpriteOf(BannerTextureName);
}

int GameParams::CompareTo(const GameParams& other) const {
    if (isInstalled != other.isInstalled) return isInstalled ? 1 : -1;
    // Reached only when both are installed or both are not; a sort of 3000 goes before 2000.
    if (sort != other.sort) return sort > other.sort ? -1 : 1;
    return 0;
}

}  // namespace RiloCore
