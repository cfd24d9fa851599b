#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameParams.h"
#include "core/SingleInstance.h"
#include "engine/core/Routine.h"
#include "engine/services/Json.h"

namespace RiloCore {

class PortfolioParse;

// The maker's other games, offered in this app's store: the catalogue document is downloaded
// once, each offered game's icon and wide banner are brought into the picture cache, and the
// games with both pictures (this app excepted) are kept, those not installed first. Each return
// to the app refreshes the installed flags and retries what failed.
class MoreGamesManager : public SingleInstance<MoreGamesManager> {
  public:
    static constexpr int PARALLEL_DOWNLOAD_AMOUNT = 3;
    static constexpr const char* PORTFOLIO_PATH = "/more_games/portfolio_104.json";
    // The document is small; anything much larger is no catalogue.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 2u << 20;
    static constexpr double DOCUMENT_TIMEOUT = 20;

    MoreGamesManager();
    ~MoreGamesManager() override;

    // The cloud service's production host, or the command line's server.
    static std::string PortfolioUrl();

    // The available games in list order.
    std::vector<GameParams> GetActivePromoGames() const;
    const GameParams* GetActivePromoGameWithID(int32_t gameId) const;
    // Launches an installed game; otherwise opens its store page, behind the gate when asked.
    void OpenGame(int32_t gameId, bool ifOpenStoreShowParentalGate);
    bool IsGameInstalled(int32_t gameId) const;
    int GetInstalledGamesCount() const;
    void UpdatePromoGames();
    std::string GetStoreId(const GameParams& gameParams) const;
    // At least one available game, with fresh installed flags.
    bool IsReady() const { return _isReady; }
    // The number of picture downloads that failed in the last run.
    int DownloadFailCount() const { return downloadFailCount; }

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

  private:
    engine::Routine StartUp();
    engine::Routine DownloadMoreGames();
    engine::Routine DownloadRiloPortfolioJson();
    engine::Routine Refresh();
    void CheckInstalledGames();
    void OnReturn();
    static bool IsPackageInstalled(const std::string& package);
    void StartPicture(const std::string& url, int32_t gameId, bool banner);
    GameParams* Find(int32_t gameId);

    std::vector<GameParams> _activePromoGames;
    int32_t thisGameId = 0;
    std::optional<engine::Json> _riloPortfolioJson;
    int downloadFailCount = 0;
    bool startCompleted = false;
    bool downloadInProgress = false;
    bool isPaused = false;
    bool _isReady = false;
    int _picturesInFlight = 0;
    std::unique_ptr<PortfolioParse> _parse;
};

}  // namespace RiloCore
