/*
 * Loads the catalogue document and brings its general pictures into the cache. StartUp parses the
 * built-in document first, because DownloadGenralImages reads its list from it. That routine
 * starts the downloads without awaiting each one and shares _inFlight with their callbacks: it
 * counts up at each start, and success or failure counts down. DownloadRiloPortfolioPlist replaces
 * the same document from the storage but starts no picture downloads.
 */
#include "core/RiloServerDataManager.h"

#include <memory>

#include "core/FileManager.h"
#include "core/ServerHost.h"
#include "core/Utils.h"
#include "engine/core/Resources.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

constexpr const char* STORAGE_HOST = "https://storage.littleacorn.example";

// The built-in document names its pictures on the maker's storage; a server given on the command
// line serves them under the same paths.
std::string Rebased(const std::string& url) {
    const std::string host = STORAGE_HOST;
    // The slash makes the whole host name match, not just its beginning. With an override, the
    // host followed by "/a/b.png" becomes the override followed by "/a/b.png".
    if (ServerHost::Override().empty() || !url.starts_with(host + "/")) return url;
    return ServerHost::Override() + url.substr(host.size());
}

}  // namespace

std::string RiloServerDataManager::StorageHost() {
    return ServerHost::Or(STORAGE_HOST);
}

void RiloServerDataManager::Start() {
    StartRoutine(StartUp());
}

engine::Routine RiloServerDataManager::StartUp() {
    // If the asset is missing or is no object, the document stays unset and the picture download
    // ends at once.
    if (const auto text = Utils::LoadFromResources<engine::TextAsset>(DEFAULT_PORTFOLIO)) {
        auto parsed = engine::Json::Parse(text->text);
        if (parsed && parsed->IsObject())
            _riloPortfolioJson = std::move(*parsed);
        else
            engine::Log::Error(std::string("The built-in document [") + DEFAULT_PORTFOLIO + "] is no object");
    }
    co_await DownloadGenralImages();
}

const engine::Json* RiloServerDataManager::Member(const char* name) const {
    if (!_riloPortfolioJson) return nullptr;
    const engine::Json* member = _riloPortfolioJson->Find(name);
    // The pointer leads into the stored document and must not be kept beyond a replacement of it.
    return member && member->IsObject() ? member : nullptr;
}

const engine::Json* RiloServerDataManager::GetCommon() const {
    return Member("common");
}

const engine::Json* RiloServerDataManager::GetSettings() const {
    return Member("settings");
}

engine::Routine RiloServerDataManager::DownloadGenralImages() {
    const engine::Json* common = GetCommon();
    if (!common) co_return;
    // A copy: a newer document may replace this one while the pictures come.
    const engine::Json general = (*common)["images"]["general"];
    for (const auto& member : general.members()) {
        const std::string& name = member.first;
        const engine::Json& entry = member.second;
        // The name becomes a file of the picture cache.
        if (!FileManager::IsValidTextureName(name)) {
            // Only the first 64 characters are logged, so a very long name cannot flood the log.
            engine::Log::Error("DownloadGenralImages: refused the picture name [" + name.substr(0, 64) + "]");
            ++downloadFailCount;
            continue;
        }
        auto image = ServerImage::FromJson(name, entry);
        if (!image) {
            ++downloadFailCount;
            continue;
        }
        // Counted before the start, so that a download which ends at once still finds its own
        // count to take back.
        ++_inFlight;
        StartRoutine(Utils::DownloadOrLoadTexture(
            name, Rebased(image->Url()),
            [this, name, image = *image](const std::string&) {
                // The name enters the map only here, after success; a repeated run overwrites the
                // entry of the same name.
                _cashedServerImages.insert_or_assign(name, image);
                --_inFlight;
            },
            [this] {
                ++downloadFailCount;
                --_inFlight;
            }));
        // One picture per entry: with three in flight before, at most four at once.
        if (_inFlight >= PARALLEL_DOWNLOAD_AMOUNT)
            co_await engine::WaitUntil([this] { return _inFlight <= PARALLEL_DOWNLOAD_AMOUNT; });
        // Spreads the starts over frames even while the limit is not reached. Refused entries skip
        // this pause.
        co_await engine::NextFrame{};
    }
}

engine::Routine RiloServerDataManager::DownloadRiloPortfolioPlist() {
    auto* client = engine::HttpClient::current();
    if (!client) co_return;
    // Shared between this routine and the callback. The empty optional means "no answer yet",
    // which keeps waiting apart from a failed request.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequest request = engine::HttpRequest::Get(StorageHost() + PORTFOLIO_FILE);
    // The limit is 2 << 20, that is 2,097,152 bytes.
    request.maxBodyBytes = MAX_DOCUMENT_BYTES;
    client->Send(std::move(request), this,
                 [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await engine::WaitUntil([answer] { return answer->has_value(); });
    // A failed request keeps the current document, as do unreadable text and a root of the wrong
    // kind below.
    if (!(*answer)->IsSuccess()) {
        engine::Log::Info((*answer)->error);
        co_return;
    }
    std::string why;
    auto parsed = engine::Json::Parse((*answer)->body, &why);
    if (!parsed) {
        engine::Log::Error("DownloadRiloPortfolioPlist: " + why);
    } else if (parsed->IsNull()) {
        // A null root is a valid answer that clears the document; GetCommon and GetSettings then
        // return null.
        _riloPortfolioJson.reset();
    } else if (parsed->IsObject()) {
        _riloPortfolioJson = std::move(*parsed);
    } else {
        engine::Log::Error(std::string("DownloadRiloPortfolioPlist: the root is ") + parsed->KindName());
    }
}

}  // namespace RiloCore
