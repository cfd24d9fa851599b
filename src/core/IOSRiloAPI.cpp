/*
 * Forwards each operation to the registered native layer through one of two Call helpers, which
 * ask CheckCall first and fall back to a neutral value or to doing nothing. The layer is a single
 * process-wide pointer that SetNativeLayer replaces, so it has to be set before the first
 * operation that should reach the device. A few functions only fix an argument of another one, and
 * the folder and picture names are trimmed after the call, which also works on the empty neutral
 * string.
 */
#include "core/IOSRiloAPI.h"

#include "core/IOSNativeLayer.h"
#include "core/Utils.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

// Returns a reference to a function-local static, so the pointer is created empty on first use,
// whatever the order in which other static objects are initialised, and SetNativeLayer can assign
// through it.
std::shared_ptr<IOSNativeLayer>& NativeLayer() {
    static std::shared_ptr<IOSNativeLayer> layer;
    return layer;
}

// The native function's result when CheckCall allows the call, else the neutral value.
template <class Result, class Function>
Result Call(std::string_view info, Result neutral, Function&& native) {
    // The neutral value also fixes the return type: callers pass std::string() rather than "" so
    // that Result is a string and not a character pointer.
    if (!IOSRiloAPI::CheckCall(info)) return neutral;
    // The dereference depends on CheckCall having found a non-null layer just before.
    return native(*NativeLayer());
}

template <class Function>
void Call(std::string_view info, Function&& native) {
    if (IOSRiloAPI::CheckCall(info)) native(*NativeLayer());
}

// The size test comes first because the subtraction is unsigned: a text shorter than the ending
// would wrap round to a huge offset and make substr throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void IOSRiloAPI::SetNativeLayer(std::shared_ptr<IOSNativeLayer> nativeLayer) {
    // Replaces any earlier layer; passing null returns iOS calls to the editor path of CheckCall.
    NativeLayer() = std::move(nativeLayer);
}

bool IOSRiloAPI::CheckCall(std::string_view info) {
    // The platform is tested before the layer, so a call off iOS is logged as an error even if a
    // layer has been set, while a missing layer on iOS is only information.
    if (!Utils::IsIOS()) {
        engine::Log::Error("Current platform is not IOS!");
        return false;
    }
    if (!NativeLayer()) {
        engine::Log::Info("Called IOSRiloAPI[" + std::string(info) + "] in the Editor.");
        return false;
    }
    return true;
}

std::string IOSRiloAPI::GetAppGroupSharedFolder() {
    std::string folder = Call("GetAppGroupSharedFolder", std::string(),
                              [](IOSNativeLayer& n) { return n.GetAppGroupSharedFolder(); });
    // The other apps of the group see the folder by its path from "var/" on.
    if (const auto var = folder.find("var/"); var != std::string::npos) folder.erase(0, var);
    // At most one slash goes: "/private/var/mobile/Group/" is first cut to "var/mobile/Group/" and
    // ends as "var/mobile/Group". An empty folder fails both tests and stays empty.
    if (EndsWith(folder, "/")) folder.pop_back();
    return folder;
}

std::string IOSRiloAPI::GetUserJwtPassphrase() {
    return Call("GetUserJwtPassphrase", std::string(),
                [](IOSNativeLayer& n) { return n.GetUserJwtPassphrase(); });
}

std::string IOSRiloAPI::GetUserToken() {
    return Call("GetUserToken", std::string(), [](IOSNativeLayer& n) { return n.GetUserToken(); });
}

std::string IOSRiloAPI::GetDeviceToken() {
    return Call("GetDeviceToken", std::string(), [](IOSNativeLayer& n) { return n.GetDeviceToken(); });
}

std::string IOSRiloAPI::GetImageNameForMoreGamesButton(bool isIcon) {
    // An empty name from a refused call passes through the trimming unchanged.
    return RemoveImageExtensionFromName(
        Call("GetImageNameForMoreGamesButton", std::string(),
             [isIcon](IOSNativeLayer& n) { return n.GetImageNameForMoreGamesButton(isIcon); }));
}

std::string IOSRiloAPI::GetIconImageNameForMoreGamesButton() {
    return GetImageNameForMoreGamesButton(true);
}

std::string IOSRiloAPI::GetBannerImageNameForMoreGamesButton() {
    return GetImageNameForMoreGamesButton(false);
}

std::string IOSRiloAPI::RemoveImageExtensionFromName(std::string_view imageName) {
    constexpr std::string_view extension = ".png";
    // Only one final extension is removed, and the comparison is case-sensitive: "icon.png" gives
    // "icon", "icon.png.png" gives "icon.png", and "icon.PNG" stays as it is.
    if (EndsWith(imageName, extension)) imageName.remove_suffix(extension.size());
    return std::string(imageName);
}

void IOSRiloAPI::OpenPage(const std::string& page) {
    // Capturing by reference is enough here and in the functions below, because Call runs the
    // lambda before it returns and keeps no copy.
    Call("OpenPage", [&page](IOSNativeLayer& n) { n.OpenPage(page); });
}

void IOSRiloAPI::OpenForParents() {
    OpenPage("parents");
}

void IOSRiloAPI::OpenMoreGames() {
    OpenPage("more_games");
}

void IOSRiloAPI::RateApp() {
    Call("RateApp", [](IOSNativeLayer& n) { n.RateApp(); });
}

void IOSRiloAPI::EventHappened(const std::string& eventName) {
    Call("EventHappened", [&eventName](IOSNativeLayer& n) { n.EventHappened(eventName); });
}

int IOSRiloAPI::GetEventCount(const std::string& eventName) {
    return Call("GetEventCount", 0, [&eventName](IOSNativeLayer& n) { return n.GetEventCount(eventName); });
}

int IOSRiloAPI::GetAppLaunchCount() {
    // Goes through GetEventCount, so a refused call gives 0 and is logged under that name.
    return GetEventCount("AppLaunch");
}

int IOSRiloAPI::GetInstalledGamesCount() {
    return Call("GetInstalledGamesCount", 0, [](IOSNativeLayer& n) { return n.GetInstalledGamesCount(); });
}

bool IOSRiloAPI::IsGameInstalled(const std::string& gameIdentifier) {
    // False stands both for a game that is not installed and for a call that never reached the
    // layer.
    return Call("IsGameInstalled", false,
                [&gameIdentifier](IOSNativeLayer& n) { return n.IsGameInstalled(gameIdentifier); });
}

void IOSRiloAPI::OpenGame(const std::string& gameIdentifier) {
    Call("OpenGame", [&gameIdentifier](IOSNativeLayer& n) { n.OpenGame(gameIdentifier); });
}

void IOSRiloAPI::OpenGameWithInfo(const std::string& gameIdentifier, const std::string& info) {
    Call("OpenGameWithInfo", [&](IOSNativeLayer& n) { n.OpenGameWithInfo(gameIdentifier, info); });
}

void IOSRiloAPI::OpenUrl(const std::string& url) {
    Call("OpenUrl", [&url](IOSNativeLayer& n) { n.OpenUrl(url); });
}

void IOSRiloAPI::ShowHUD() {
    Call("ShowHUD", [](IOSNativeLayer& n) { n.ShowHUD(); });
}

void IOSRiloAPI::HideHUD() {
    Call("HideHUD", [](IOSNativeLayer& n) { n.HideHUD(); });
}

std::string IOSRiloAPI::GetCountryCode() {
    return Call("GetCountryCode", std::string(), [](IOSNativeLayer& n) { return n.GetCountryCode(); });
}

bool IOSRiloAPI::ShouldDisplayRateUsButton() {
    return Call("ShouldDisplayRateUsButton", false,
                [](IOSNativeLayer& n) { return n.ShouldDisplayRateUsButton(); });
}

std::string IOSRiloAPI::GetGameIconImageName(const std::string& gameIdentifier) {
    return Call("GetGameIconImageName", std::string(),
                [&gameIdentifier](IOSNativeLayer& n) { return n.GetGameIconImageName(gameIdentifier); });
}

std::string IOSRiloAPI::GetKeychainValue(const std::string& key) {
    return Call("GetKeychainValue", std::string(),
                [&key](IOSNativeLayer& n) { return n.GetKeychainValue(key); });
}

bool IOSRiloAPI::SetKeychainValue(const std::string& key, const std::string& value) {
    // False covers a refused call as well as a failure reported by the layer, so a caller can't
    // tell the two apart from the result.
    return Call("SetKeychainValue", false, [&](IOSNativeLayer& n) { return n.SetKeychainValue(key, value); });
}

bool IOSRiloAPI::RemoveKeychainValue(const std::string& key) {
    return Call("RemoveKeychainValue", false,
                [&key](IOSNativeLayer& n) { return n.RemoveKeychainValue(key); });
}

}  // namespace RiloCore
