#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace RiloCore {

class IOSNativeLayer;

// The app's only way to the native layer of an iOS build. Every operation first asks CheckCall;
// when that says no, the operation does nothing and returns its neutral value (0, false, ""), so
// the callers, which take their own path off iOS, never depend on it.
class IOSRiloAPI {
  public:
    IOSRiloAPI() = delete;

    // The layer of an iOS device. Without one, an iOS run is taken for the authoring editor.
    static void SetNativeLayer(std::shared_ptr<IOSNativeLayer> nativeLayer);

    // True only on an iOS device. Off iOS it logs an error; on iOS without the native layer it
    // logs, naming the operation, that the call was made in the editor.
    static bool CheckCall(std::string_view info);

    // Begins at "var/" and has no trailing "/".
    static std::string GetAppGroupSharedFolder();
    static std::string GetUserJwtPassphrase();
    static std::string GetUserToken();
    static std::string GetDeviceToken();
    // Picture names without a final ".png".
    static std::string GetImageNameForMoreGamesButton(bool isIcon);
    static std::string GetIconImageNameForMoreGamesButton();
    static std::string GetBannerImageNameForMoreGamesButton();
    static std::string RemoveImageExtensionFromName(std::string_view imageName);

    static void OpenPage(const std::string& page);
    static void OpenForParents();
    static void OpenMoreGames();
    static void RateApp();

    // Events such as "OnHomeLayerOpen", "OnHomeLayerClose", "OnSnapshotLayerOpen" and
    // "OnSnapshotLayerClose", counted by the native layer.
    static void EventHappened(const std::string& eventName);
    static int GetEventCount(const std::string& eventName);
    // The count of "AppLaunch" events.
    static int GetAppLaunchCount();
    static int GetInstalledGamesCount();
    static bool IsGameInstalled(const std::string& gameIdentifier);
    static void OpenGame(const std::string& gameIdentifier);
    static void OpenGameWithInfo(const std::string& gameIdentifier, const std::string& info);
    static void OpenUrl(const std::string& url);
    static void ShowHUD();
    static void HideHUD();
    static std::string GetCountryCode();
    static bool ShouldDisplayRateUsButton();
    static std::string GetGameIconImageName(const std::string& gameIdentifier);

    static std::string GetKeychainValue(const std::string& key);
    static bool SetKeychainValue(const std::string& key, const std::string& value);
    static bool RemoveKeychainValue(const std::string& key);
};

}  // namespace RiloCore
