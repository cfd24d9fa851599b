/*
 * Runs the life of the promoted games list: fetch the catalogue, add the offered games, fill in
 * their pictures, drop the incomplete ones, then mark and sort by what is installed. Start does
 * this once, and each later return to the app goes through Refresh, which repeats only what is
 * needed. The routines and the picture callbacks share _activePromoGames, with downloadInProgress
 * keeping a second run out and _picturesInFlight telling when the callbacks are done.
 */
#include "core/MoreGamesManager.h"

#include <algorithm>

#include "core/EnvType.h"
#include "core/FileManager.h"
#include "core/MoreGamesCatalogue.h"
#include "core/PortfolioParse.h"
#include "core/RiloCloudManager.h"
#include "core/ServerHost.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

// Falls back to GooglePlay while there is no SettingsManager.
GameSettings::AndroidStoreType Store() {
    const auto* settings = SettingsManager::instance();
    return settings ? settings->MainSettings().androidStore : GameSettings::AndroidStoreType::GooglePlay;
}

}  // namespace

MoreGamesManager::MoreGamesManager() = default;
// Defined here rather than in the header, where PortfolioParse is only declared: destroying the
// unique_ptr needs the complete type.
MoreGamesManager::~MoreGamesManager() = default;

std::string MoreGamesManager::PortfolioUrl() {
    return ServerHost::Or(RiloCloud::RiloCloudManager::GetHost(RiloCloud::EnvType::Prod)) + PORTFOLIO_PATH;
}

void MoreGamesManager::Start() {
    StartRoutine(StartUp());
}

engine::Routine MoreGamesManager::StartUp() {
    co_await DownloadMoreGames();
    // Set even if the download failed. Until then OnReturn does nothing, so coming back during the
    // first run starts no Refresh.
    startCompleted = true;
    if (!_activePromoGames.empty()) {
        CheckInstalledGames();
        _isReady = true;
    }
}

engine::Routine MoreGamesManager::DownloadMoreGames() {
    if (downloadInProgress) co_return;
    downloadInProgress = true;
    // The document is kept after the first success, so a retry for failed pictures does not fetch
    // it again.
    if (!_riloPortfolioJson) co_await DownloadRiloPortfolioJson();
    if (!_riloPortfolioJson) {
        // Cleared so that the next return to the app can try the document again.
        downloadInProgress = false;
        co_return;
    }
    downloadFailCount = 0;
    const auto store = Store();
    const auto offered = MoreGamesCatalogue::OfferedGameIds(*_riloPortfolioJson, store);
    // Left in progress on purpose: a store without a bundle has no catalogue for the whole run.
    if (!offered) co_return;
    co_await engine::WaitUntil([] {
        const auto* files = FileManager::instance();
        return files && files->IsReady();
    });
    // Read at once, so the walk below never holds on to the document across frames.
    const std::vector<CatalogueGame> games =
        MoreGamesCatalogue::ReadGames(*_riloPortfolioJson, store, *offered);
    for (const CatalogueGame& game : games) {
        // On a retry, games that survived the last CleanCopy are skipped, while those it removed
        // are added again and get another try at their pictures.
        if (Find(game.params.gameId)) continue;
        // Added before its pictures start, because their callbacks look the game up in this list
        // by its number.
        _activePromoGames.push_back(game.params);
        StartPicture(game.iconUrl, game.params.gameId, false);
        StartPicture(game.bannerUrl, game.params.gameId, true);
        // Two pictures per game: with three in flight before, at most five at once.
        if (_picturesInFlight >= PARALLEL_DOWNLOAD_AMOUNT)
            co_await engine::WaitUntil([this] { return _picturesInFlight <= PARALLEL_DOWNLOAD_AMOUNT; });
        co_await engine::NextFrame{};
    }
    const auto* settings = SettingsManager::instance();
    thisGameId = settings ? settings->MainSettings().gameId : 0;
    // CleanCopy replaces the list and judges games by their pictures, so each callback must have
    // run first.
    co_await engine::WaitUntil([this] { return _picturesInFlight == 0; });
    _activePromoGames = MoreGamesCatalogue::CleanCopy(_activePromoGames, thisGameId);
    downloadInProgress = false;
}

void MoreGamesManager::StartPicture(const std::string& url, int32_t gameId, bool banner) {
    // Counting a missing address as a failure makes Refresh run the download again on the next
    // return.
    if (url.empty()) {
        ++downloadFailCount;
        return;
    }
    // Raised before the routine starts, so that the count is already there for whichever callback
    // lowers it. Each must lower it once, or the waits in DownloadMoreGames would not end.
    ++_picturesInFlight;
    const std::string name = Utils::CalculateMD5Hash(url);
    StartRoutine(Utils::DownloadOrLoadTexture(
        name, url,
        [this, gameId, banner](const std::string& cached) {
            // Looked up by number rather than through a kept pointer, since adding further games
            // can move the vector's elements.
            if (GameParams* game = Find(gameId))
                (banner ? game->BannerTextureName : game->IconTextureName) = cached;
            --_picturesInFlight;
        },
        [this] {
            ++downloadFailCount;
            --_picturesInFlight;
        }));
}

// Reports failure only by leaving _riloPortfolioJson empty, which DownloadMoreGames tests after
// the wait.
engine::Routine MoreGamesManager::DownloadRiloPortfolioJson() {
    auto* client = engine::HttpClient::current();
    if (!client) {
        engine::Log::Info("DownloadRiloPortfolioJson: there is no web client");
        co_return;
    }
    // Shared by the routine and the callback, so the callback has a valid place to write whichever
    // of the two lives longer.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequest request = engine::HttpRequest::Get(PortfolioUrl());
    request.maxBodyBytes = MAX_DOCUMENT_BYTES;
    request.totalTimeout = DOCUMENT_TIMEOUT;
    client->Send(std::move(request), this,
                 [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await engine::WaitUntil([answer] { return answer->has_value(); });
    if (!(*answer)->IsSuccess()) {
        engine::Log::Info((*answer)->error);
        co_return;
    }
    _parse = std::make_unique<PortfolioParse>(std::move((*answer)->body));
    // Empties the optional, not the shared pointer: the response is released before the wait for
    // the parser, which has already taken the body.
    answer->reset();
    co_await engine::WaitUntil([this] { return _parse->IsDone(); });
    _riloPortfolioJson = _parse->TakeDocument();
    // A document that is a JSON null leaves nothing to keep either, but is not logged as an error.
    if (!_riloPortfolioJson && !_parse->WasNull())
        engine::Log::Error("DownloadRiloPortfolioJson: " + _parse->Error());
    _parse.reset();
}

engine::Routine MoreGamesManager::Refresh() {
    if (downloadInProgress) co_return;
    // With five games and no failures only the installed flags are renewed; one failed picture is
    // enough to run the download first.
    if (_activePromoGames.empty() || downloadFailCount > 0) {
        co_await DownloadMoreGames();
        if (_activePromoGames.empty()) co_return;
    }
    CheckInstalledGames();
    _isReady = true;
}

void MoreGamesManager::OnApplicationPause(bool paused) {
    // Pause and focus share isPaused so that one return counts once. If focus comes back first, it
    // calls OnReturn and clears the flag, and the unpause that follows finds nothing to do.
    if (!paused && isPaused) OnReturn();
    isPaused = paused;
}

void MoreGamesManager::OnApplicationFocus(bool focused) {
    if (focused && isPaused) OnReturn();
    isPaused = !focused;
}

void MoreGamesManager::OnReturn() {
    if (startCompleted) StartRoutine(Refresh());
}

void MoreGamesManager::CheckInstalledGames() {
    for (GameParams& game : _activePromoGames) {
        // Games not yet available keep the flag they had.
        if (game.IsAvailable()) game.isInstalled = IsPackageInstalled(game.androidPackgeName);
    }
    // Stable, so games that compare equal do not change places from one refresh to the next.
    std::stable_sort(_activePromoGames.begin(), _activePromoGames.end(),
                     [](const GameParams& a, const GameParams& b) { return a.CompareTo(b) < 0; });
}

void MoreGamesManager::UpdatePromoGames() {
    CheckInstalledGames();
}

bool MoreGamesManager::IsPackageInstalled(const std::string& package) {
    // Installed means that a desktop entry is found under the package name, the same name OpenGame
    // launches by.
    return !engine::DesktopLauncher::FindDesktopEntry(package).empty();
}

GameParams* MoreGamesManager::Find(int32_t gameId) {
    auto at = std::find_if(_activePromoGames.begin(), _activePromoGames.end(),
                           [gameId](const GameParams& game) { return game.gameId == gameId; });
    return at == _activePromoGames.end() ? nullptr : &*at;
}

std::vector<GameParams> MoreGamesManager::GetActivePromoGames() const {
    std::vector<GameParams> available;
    for (const GameParams& game : _activePromoGames) {
        // During a run the list also holds games whose pictures are still coming, hence the
        // filter.
        if (game.IsAvailable()) available.push_back(game);
    }
    return available;
}

// Points into the list, or is null for an unknown number. A download or a sort can move or remove
// the game, so don't keep the pointer across frames.
const GameParams* MoreGamesManager::GetActivePromoGameWithID(int32_t gameId) const {
    return const_cast<MoreGamesManager*>(this)->Find(gameId);
}

bool MoreGamesManager::IsGameInstalled(int32_t gameId) const {
    const GameParams* game = GetActivePromoGameWithID(gameId);
    return game && game->isInstalled;
}

int MoreGamesManager::GetInstalledGamesCount() const {
    return static_cast<int>(std::count_if(_activePromoGames.begin(), _activePromoGames.end(),
                                          [](const GameParams& game) { return game.isInstalled; }));
}

std::string MoreGamesManager::GetStoreId(const GameParams& gameParams) const {
    return gameParams.androidPackgeName;
}

void MoreGamesManager::OpenGame(int32_t gameId, bool ifOpenStoreShowParentalGate) {
    const GameParams* game = GetActivePromoGameWithID(gameId);
    if (!game) {
        engine::Log::Error("OpenGame: gameParams is null for gameId[" + std::to_string(gameId) + "]");
        return;
    }
    if (game->isInstalled) {
        auto* launcher = engine::DesktopLauncher::current();
        if (!launcher || !launcher->LaunchDesktopEntry(game->androidPackgeName))
            engine::Log::Error("OpenGame: cannot launch [" + game->androidPackgeName + "]");
        return;
    }
    const auto links = Utils::GetStoreUrl(game->androidPackgeName, game->androidStoreId);
    if (links.first.empty()) return;
    // Holds the links by value, because the parental gate may call it after this method has
    // returned.
    auto open = [links] { Utils::OpenSpecialUrlAndroid(links.first, links.second); };
    auto* windows = WindowManager::instance();
    // If the gate is asked for but there is no WindowManager, the store page stays closed rather
    // than opening without it.
    if (ifOpenStoreShowParentalGate && windows)
        windows->OpenPerentalControlWithAction(open);
    else if (!ifOpenStoreShowParentalGate)
        open();
}

}  // namespace RiloCore
