#pragma once

#include <memory>

namespace engine {
struct ObjectTemplate;
}

namespace RiloCore {

// The recipes of the more-games window and of its banners.
class MoreGamesTemplates {
  public:
    static constexpr const char* ART_FOLDER = "Art/MoreGames/";

    MoreGamesTemplates() = delete;

    // Adds the window to the resources under WindowManager::WINDOWS_PATH + "MoreGames".
    static void Register();
    static std::shared_ptr<const engine::ObjectTemplate> WideBanner();
};

}  // namespace RiloCore
