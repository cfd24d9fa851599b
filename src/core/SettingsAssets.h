#pragma once

#include <string_view>

#include "core/GameExtraSettings.h"
#include "core/GameSettings.h"

namespace RiloCore {

// Reads the two settings assets: JSON text resources whose members are the settings' fields.
// In the extra settings, clips, object templates and the sound event table are named by their
// resource paths. A missing or malformed asset is logged and gives what could be read; the rest
// keeps its defaults.
class SettingsAssets {
  public:
    static constexpr const char* GAME_SETTINGS = "settings/game_settings";
    static constexpr const char* EXTRA_SETTINGS = "settings/extra_settings";

    SettingsAssets() = delete;

    static GameSettings LoadGameSettings(std::string_view path = GAME_SETTINGS);
    static GameExtraSettings LoadExtraSettings(std::string_view path = EXTRA_SETTINGS);
};

}  // namespace RiloCore
