#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace RiloCore {

// One of the maker's other games as the catalogue offers it.
struct GameParams {
    int32_t gameId = 0;
    std::string gameTitle;
    // Detects, launches and finds the game in the store.
    std::string androidPackgeName;
    // The app-gallery store's number for its web link; the catalogue has none.
    std::string androidStoreId;
    // The catalogue priority times 1000.
    int32_t sort = 0;
    bool isInstalled = false;
    // Picture-cache names, set once the picture is in the cache.
    std::string IconTextureName;
    std::string BannerTextureName;

    std::shared_ptr<engine::Sprite> GetIconSprite() const;
    std::shared_ptr<engine::Sprite> GetBannerSprite() const;
    bool IsAvailable() const { return !IconTextureName.empty() && !BannerTextureName.empty(); }
    // Negative when this one goes first: games not installed first, then the higher sort.
    int CompareTo(const GameParams& other) const;
};

}  // namespace RiloCore
