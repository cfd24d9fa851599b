#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AnalyticsTypes.h"
#include "core/ScreenType.h"
#include "core/TypeName.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/services/Json.h"
#include "engine/services/JsonRecord.h"

namespace engine {
class Component;
struct Sprite;
struct Texture;
}  // namespace engine

namespace RiloCore {

// The framework's small helpers: device and screen questions, deferred actions, preference
// counters, conversions and typed reads from parsed JSON. Failures are logged and give a neutral
// result; nothing here throws.
class Utils {
  public:
    Utils() = delete;

    static bool IsAndroid();
    static bool IsIOS();
    static bool IsEditor();

    // Each reads the current screen size: nothing is cached.
    static bool IsPortrait();
    static bool IsLandscape();
    static float GetScreenAspectRatio();
    // The four aspect tests ignore orientation and overlap (a very tall screen is also tall).
    static bool IsVeryTallScreen();
    static bool IsTallScreen();
    static bool IsWideScreen();
    static bool IsVeryWideScreen();
    static ScreenType GetScreenType();

    // Routines on the host: deactivating or destroying its object ends them before the action runs.
    // Stop the returned handle on the host to cancel.
    static engine::RoutineHandle SetTimer(engine::Component* host, double duration,
                                          std::function<void()> action);
    static engine::RoutineHandle ExecuteNextFrame(engine::Component* host, std::function<void()> action);
    // Runs after the current frame has been rendered.
    static engine::RoutineHandle ExecuteAfterEndOfFrame(engine::Component* host,
                                                        std::function<void()> action);

    // Stores the key's count (0 when absent) plus one, stopping at the largest int.
    static void IncrementPlayerPrefsInt(std::string_view key);
    // Reads a record stored as JSON text under the key. An absent or empty value gives false
    // quietly; text that does not read as a T is logged and gives false.
    template <class T>
    static bool TryLoadFromPlayerPrefs(std::string_view playerPrefsKey, std::optional<T>& loadedObject);

    // The built-in asset, or null with a logged error.
    template <class T>
    static std::shared_ptr<T> LoadFromResources(std::string_view path);

    static std::string ConvertStringToBase64String(std::string_view stringToConvert);
    static std::string ConvertBase64StringToString(std::string_view base64String);
    // 32 upper-case hex digits of the MD5 of the text's ASCII form (other characters become '?').
    static std::string CalculateMD5Hash(std::string_view input);

    // A sprite over the whole texture, pivot in the centre; null (logged) when it has no pixels.
    static std::shared_ptr<engine::Sprite> CreateSprite(const engine::Texture& texture);

    // Reaching outside the app: store pages, the rating and picture downloads
    // (UtilsStoreLinks.cpp).
    //
    // A store-app link and a web link to the package's page in the settings' store; both empty
    // (logged) when the package or store identifier is not made of letters, digits, '.' and '_'.
    static std::pair<std::string, std::string> GetStoreUrl(const std::string& appPackageName,
                                                           const std::string& androidStoreId = "");
    // Opens url; when nothing opens it, the fallback link, else the fallback action.
    static void OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                      const std::function<void()>& fallbackAction = {});
    // The more-games window, reported as opened by the child (Manual) or by the app.
    static void OpenMoreGames(Analytics::EventSourceTriggerType sourceTriggerType);
    // Asks for a rating: the store's in-app review where there is one, else its page.
    static engine::Routine RateApp();
    // assign runs only with a decoded picture (PNG or JPEG within the download limits).
    static engine::Routine DownloadTexture(std::string uri,
                                           std::function<void(std::shared_ptr<engine::Texture>)> assign);
    // Makes sure the picture cache holds `name` (from the cache at once, else downloaded and
    // saved), then calls assign(name); onFailed when the download or the save fails.
    static engine::Routine DownloadOrLoadTexture(std::string name, std::string url,
                                                 std::function<void(const std::string&)> assign,
                                                 std::function<void()> onFailed = {});

    // Follows the keys through nested objects and reads the last one's value as a T. Provided for
    // int, float, std::string, engine::Json::Items (a list) and engine::Json::Members (an object).
    // Every failure is logged and gives T's default.
    template <class T>
    static T GetValueFromJsonDictionary(const engine::Json::Members& dictionary,
                                        const std::vector<std::string>& keysPath);

  private:
    static std::string PlayerPrefsString(std::string_view key);
    static void LogPlayerPrefsLoadFailure(const std::string& typeName, const std::string& dataString,
                                          const std::string& error);
    static void LogMissingAsset(const std::string& typeName, std::string_view path);
};

template <class T>
bool Utils::TryLoadFromPlayerPrefs(std::string_view playerPrefsKey, std::optional<T>& loadedObject) {
    loadedObject.reset();
    const std::string dataString = PlayerPrefsString(playerPrefsKey);
    if (dataString.empty()) return false;
    T value{};
    std::string error;
    if (!engine::FromJsonText(dataString, value, &error)) {
        LogPlayerPrefsLoadFailure(TypeName<T>(), dataString, error);
        return false;
    }
    loadedObject = std::move(value);
    return true;
}

template <class T>
std::shared_ptr<T> Utils::LoadFromResources(std::string_view path) {
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) LogMissingAsset(TypeName<T>(), path);
    return asset;
}

template <>
int Utils::GetValueFromJsonDictionary<int>(const engine::Json::Members&, const std::vector<std::string>&);
template <>
float Utils::GetValueFromJsonDictionary<float>(const engine::Json::Members&, const std::vector<std::string>&);
template <>
std::string Utils::GetValueFromJsonDictionary<std::string>(const engine::Json::Members&,
                                                           const std::vector<std::string>&);
template <>
engine::Json::Items Utils::GetValueFromJsonDictionary<engine::Json::Items>(const engine::Json::Members&,
                                                                           const std::vector<std::string>&);
template <>
engine::Json::Members Utils::GetValueFromJsonDictionary<engine::Json::Members>(
    const engine::Json::Members&, const std::vector<std::string>&);

}  // namespace RiloCore
