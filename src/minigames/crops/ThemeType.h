#pragma once

#include <string>
#include <string_view>

namespace Crops {

// The crop of one play; the two crop scenes share it. The names appear in resource paths as written.
enum class ThemeType { Carrot = 0, Corn = 1, Pumpkin = 2, Raddish = 3, Tomato = 4 };

inline constexpr int THEME_COUNT = 5;

// "Carrot", ...; "Unknown" for a value outside the enumeration.
std::string_view ThemeName(ThemeType theme);
// The name lower-cased, as it appears inside file names: "carrot".
std::string ThemeFileName(ThemeType theme);
// "Art/Crops/Carrot/".
std::string ThemeFolder(ThemeType theme);
// The picked crop, as it is carried and as it lies in a box or on the trailer.
std::string HarvestedCropPicture(ThemeType theme);

}  // namespace Crops
