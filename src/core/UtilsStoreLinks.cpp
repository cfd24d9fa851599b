// The operations of Utils that reach outside the app; declared with the rest of Utils.

#include <algorithm>
#include <memory>

#include "core/AnalyticsManager.h"
#include "core/Constants.h"
#include "core/FileManager.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

// A package or store identifier goes into a link as it is: nothing but these characters.
bool IsPlainIdentifier(const std::string& id) {
    // The empty check stands apart because all_of is true for an empty range. The ranges are
    // spelled out as plain ASCII, so the result doesn't depend on the locale: "com.example.app1"
    // passes, while "a&b", "a/b" and "a-b" fail.
    return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

// False means either that there is no launcher or that the launcher could not open the link;
// callers treat both alike and move on to their next choice.
bool OpenLink(const std::string& url) {
    auto* launcher = engine::DesktopLauncher::current();
    return launcher && launcher->OpenUrl(url);
}

// Without a settings manager the answer is Google Play, so GetStoreUrl can still build a link.
GameSettings::AndroidStoreType Store() {
    const auto* settings = SettingsManager::instance();
    return settings ? settings->MainSettings().androidStore : GameSettings::AndroidStoreType::GooglePlay;
}

// A request in flight goes with the routine that waits for it.
struct RequestGuard {
    // Set from the result of Send; until then it holds 0.
    engine::HttpClient::RequestId id = 0;
    bool done = false;
    // Runs whenever the coroutine's frame goes, be it at its end or while it is still suspended in
    // the wait. The client is looked up afresh because it may have gone since the request was
    // sent.
    ~RequestGuard() {
        if (!done)
            if (auto* client = engine::HttpClient::current()) client->Cancel(id);
    }
};

}  // namespace

// Gives the link for the store's own app first and the web page second. The store comes from the
// settings and not from the arguments, so a caller has to supply androidStoreId whenever the
// settings name the Huawei store.
std::pair<std::string, std::string> Utils::GetStoreUrl(const std::string& appPackageName,
                                                       const std::string& androidStoreId) {
    using Store_ = GameSettings::AndroidStoreType;
    const Store_ store = Store();
    // The second identifier to check: the store id for Huawei, otherwise the package name once
    // more. An empty androidStoreId is therefore refused for Huawei only.
    const std::string& id = store == Store_::HUAWEIAppGallery ? androidStoreId : appPackageName;
    if (!IsPlainIdentifier(appPackageName) || !IsPlainIdentifier(id)) {
        // A refused identifier can have any length, so at most 64 characters of each reach the
        // log.
        engine::Log::Error(
            "GetStoreUrl: refused the identifier [" + appPackageName.substr(0, 64) + "]" +
            (store == Store_::HUAWEIAppGallery ? " [" + androidStoreId.substr(0, 64) + "]" : ""));
        return {};
    }
    switch (store) {
        case Store_::AmazonAppStore:
            return {"amzn://apps/android?p=" + appPackageName,
                    "https://www.amazon.com/gp/mas/dl/android?p=" + appPackageName};
        // The two links use different identifiers: the app link takes the package name, the web
        // page takes the store id after a "C", so the id 123 ends the address in "C123".
        case Store_::HUAWEIAppGallery:
            return {"appmarket://details?id=" + appPackageName,
                    "https://appgallery.huawei.com/marketshare/app/C" + androidStoreId};
        // Google Play, and any store value without a case of its own.
        default:
            return {"market://details?id=" + appPackageName,
                    "https://play.google.com/store/apps/details?id=" + appPackageName};
    }
}

// Tries the links in order and stops at the first that opens. fallbackAction is the answer to a
// missing fallbackUrl, not to a failing one: when a fallbackUrl is given but won't open, that is
// logged and the action does not run.
void Utils::OpenSpecialUrlAndroid(const std::string& url, const std::string& fallbackUrl,
                                  const std::function<void()>& fallbackAction) {
    if (OpenLink(url)) return;
    if (!fallbackUrl.empty()) {
        if (!OpenLink(fallbackUrl))
            engine::Log::Error("OpenSpecialUrlAndroid: cannot open [" + fallbackUrl + "]");
        return;
    }
    if (fallbackAction) fallbackAction();
}

engine::Routine Utils::RateApp() {
    const auto* settings = SettingsManager::instance();
    if (!settings) {
        engine::Log::Error("RateApp: there are no settings");
        co_return;
    }
    const GameSettings& main = settings->MainSettings();
    std::string package = main.androidIdentifier;
    std::string storeId;
    // Huawei needs a suffix on the package name and a store id of its own. For the other stores
    // storeId stays empty, which GetStoreUrl accepts because it ignores it there.
    if (main.androidStore == GameSettings::AndroidStoreType::HUAWEIAppGallery) {
        package += Constants::StoreSpecific::HUAWEI_PACKAGE_NANE_ADD;
        storeId = main.huaweiStoreId;
    }
    const auto [storeLink, webLink] = GetStoreUrl(package, storeId);
    if (main.androidStore == GameSettings::AndroidStoreType::GooglePlay) {
        // The phone store's in-app review has no desktop counterpart: its request always fails,
        // which here is the ordinary path to the store page rather than an error.
        engine::Log::Info("RateApp: requestReviewFlow failed [ReviewServiceUnavailable]");
    }
    // Sent before any link is tried, so the event counts the wish to rate, even when no store page
    // opens.
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->SendRateAppEvent();
    OpenSpecialUrlAndroid(storeLink, webLink);
}

// The event goes out before the window is asked for. OpenWindow may still return null, for an
// empty catalogue or a window already open, so the event counts requests and not windows shown.
void Utils::OpenMoreGames(Analytics::EventSourceTriggerType sourceTriggerType) {
    if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->SendWindowOpenEvent(Constants::WindowsNames::MoreGames, sourceTriggerType);
    if (auto* windows = WindowManager::instance()) windows->OpenWindow(Constants::WindowsNames::MoreGames);
}

// The strings and the callback are taken by value because the coroutine uses them after it has
// been suspended. Each failure is logged and ends the routine without calling assign, which is how
// a caller learns of it.
engine::Routine Utils::DownloadTexture(std::string uri,
                                       std::function<void(std::shared_ptr<engine::Texture>)> assign) {
    auto* client = engine::HttpClient::current();
    if (!client) {
        engine::Log::Error("DownloadTexture: error[no web client] uri[" + uri + "]");
        co_return;
    }
    // One set of limits serves twice: maxBytes caps the body while it downloads, and the decoder
    // gets the whole set.
    const engine::PictureLimits limits;
    // Shared between the routine and the client's callback, so an answer has a valid place to go
    // even if the routine's frame no longer exists.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequest request = engine::HttpRequest::Get(uri);
    request.maxBodyBytes = limits.maxBytes;
    RequestGuard guard;
    guard.id = client->Send(std::move(request), nullptr,
                            [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await engine::WaitUntil([answer] { return answer->has_value(); });
    // From here on the request is over, so the guard must not cancel it on the error returns
    // below.
    guard.done = true;
    const engine::HttpResponse& response = **answer;
    if (!response.IsSuccess()) {
        engine::Log::Error("DownloadTexture: error[" + response.error + "] uri[" + uri + "]");
        co_return;
    }
    std::string why;
    auto image = engine::DecodePicture(
        {reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size()}, limits, why);
    if (!image) {
        engine::Log::Error("DownloadTexture: error[" + why + "] uri[" + uri + "]");
        co_return;
    }
    if (assign) assign(std::make_shared<engine::Texture>(engine::Texture{"", std::move(image)}));
}

// Hands out the name of a cached picture, not the picture itself. A routine that runs to its end
// calls one of the two callbacks, provided that one is set.
engine::Routine Utils::DownloadOrLoadTexture(std::string name, std::string url,
                                             std::function<void(const std::string&)> assign,
                                             std::function<void()> onFailed) {
    auto* files = FileManager::instance();
    if (!files || !FileManager::IsValidTextureName(name)) {
        engine::Log::Error("DownloadOrLoadTexture: no picture cache for [" + name.substr(0, 64) + "]");
        if (onFailed) onFailed();
        co_return;
    }
    if (files->TextureExists(name)) {
        if (assign) assign(name);
        co_return;
    }
    // Stays null when the download fails. The lambda may hold it by reference because this frame
    // stays suspended, with its locals alive, until DownloadTexture has finished.
    std::shared_ptr<engine::Texture> downloaded;
    co_await DownloadTexture(
        url, [&downloaded](std::shared_ptr<engine::Texture> texture) { downloaded = std::move(texture); });
    // The manager may have gone while the download ran.
    files = FileManager::instance();
    // A picture that was downloaded but could not be saved counts as failed, since assign passes
    // on only a name to be found in the cache.
    if (downloaded && files && files->SaveTexture(name, *downloaded)) {
        if (assign) assign(name);
    } else if (onFailed) {
        onFailed();
    }
}

}  // namespace RiloCore
