/*
 * Declares the boundary that the static functions of IOSRiloAPI forward to once CheckCall allows a
 * call. The implementation is handed over through SetNativeLayer, kept there in a shared pointer,
 * and passed to each call as a plain reference. Trimming of paths and picture names happens on the
 * calling side, so an implementation returns them untrimmed.
 */
#pragma once

#include <string>

namespace RiloCore {

// The maker's own layer beside an iOS build, as the bridge calls it: one function per native
// entry point. An Android or desktop build has none.
class IOSNativeLayer {
  public:
    // Virtual, so that an implementation may be destroyed through a pointer to this interface.
    virtual ~IOSNativeLayer() = default;

    // The caller cuts the result to begin at "var/" and drops one trailing slash.
    virtual std::string GetAppGroupSharedFolder() = 0;
    virtual std::string GetUserJwtPassphrase() = 0;
    virtual std::string GetUserToken() = 0;
    virtual std::string GetDeviceToken() = 0;
    virtual std::string GetImageNameForMoreGamesButton(bool isIcon) = 0;
    virtual void OpenPage(const std::string& page) = 0;
    virtual void RateApp() = 0;
    virtual void EventHappened(const std::string& eventName) = 0;
    virtual int GetEventCount(const std::string& eventName) = 0;
    virtual int GetInstalledGamesCount() = 0;
    virtual bool IsGameInstalled(const std::string& gameIdentifier) = 0;
    virtual void OpenGame(const std::string& gameIdentifier) = 0;
    virtual void OpenGameWithInfo(const std::string& gameIdentifier, const std::string& info) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShowHUD() = 0;
    virtual void HideHUD() = 0;
    virtual std::string GetCountryCode() = 0;
    virtual bool ShouldDisplayRateUsButton() = 0;
    virtual std::string GetGameIconImageName(const std::string& gameIdentifier) = 0;
    virtual std::string GetKeychainValue(const std::string& key) = 0;
    virtual bool SetKeychainValue(const std::string& key, const std::string& value) = 0;
    virtual bool RemoveKeychainValue(const std::string& key) = 0;
};

}  // namespace RiloCore
