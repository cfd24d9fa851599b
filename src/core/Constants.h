#pragma once

namespace RiloCore::Constants {

// Root folders of the framework's loadable resources.
namespace Resources {
inline constexpr const char* ROOT = "RiloCore";
inline constexpr const char* LOCALIZATION = "Localization";
inline constexpr const char* TEXT = "Text";
}  // namespace Resources

namespace ScenesNames {
inline constexpr const char* Start = "Start";
inline constexpr const char* CompanySplash = "CompanySplash";
inline constexpr const char* Home = "Home";
inline constexpr const char* Languages = "Languages";
}  // namespace ScenesNames

namespace WindowsNames {
inline constexpr const char* RateUs = "RateUs";
inline constexpr const char* ForParents = "ForParents";
inline constexpr const char* MoreGames = "MoreGames";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* TermsOfUse = "TermsOfUse";
inline constexpr const char* Message = "Message";
}  // namespace WindowsNames

// Integer keys, except COUNTRY, which holds a string.
namespace PlayerPrefsKeys {
inline constexpr const char* HIDE_RATE_US_FOREVER = "rilocore_hide_rate_us_forever";
inline constexpr const char* APP_LAUNCH = "rilocore_app_launch";
inline constexpr const char* FINISH_GAME = "rilocore_finish_game";
inline constexpr const char* COUNTRY = "rilocore_country";
inline constexpr const char* LANGUAGE = "rilocore_language";
}  // namespace PlayerPrefsKeys

namespace StoreSpecific {
// Appended to a package name for the app-gallery store.
inline constexpr const char* HUAWEI_PACKAGE_NANE_ADD = ".huawei";
}  // namespace StoreSpecific

// Screen aspect (width / height) thresholds of the screen classes.
namespace AspectRatios {
inline constexpr float VERY_TALL_SCREEN = 0.5f;
inline constexpr float TALL_SCREEN = 0.625f;
inline constexpr float WIDE_SCREEN = 1.6f;
inline constexpr float VERY_WIDE_SCREEN = 2.0f;
}  // namespace AspectRatios

}  // namespace RiloCore::Constants
