/*
 * Turns a theme into its name and resource paths, all derived from ThemeName, so a spelling
 * changed there changes the paths too.
 */
#include "minigames/crops/ThemeType.h"

#include <algorithm>
#include <cctype>

namespace Crops {

std::string_view ThemeName(ThemeType theme) {
    switch (theme) {
        case ThemeType::Carrot:
            return "Carrot";
        case ThemeType::Corn:
            return "Corn";
        case ThemeType::Pumpkin:
            return "Pumpkin";
        case ThemeType::Raddish:
            return "Raddish";
        case ThemeType::Tomato:
            return "Tomato";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

std::string ThemeFileName(ThemeType theme) {
    std::string name(ThemeName(theme));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string ThemeFolder(ThemeType theme) {
    return "Art/Crops/" + std::string(ThemeName(theme)) + "/";
}

// Corn gives "Art/Crops/Corn/crop_corn".
std::string HarvestedCropPicture(ThemeType theme) {
    return ThemeFolder(theme) + "crop_" + ThemeFileName(theme);
}

}  // namespace Crops
