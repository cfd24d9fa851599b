#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/ServerImage.h"
#include "core/SingleInstance.h"
#include "engine/core/Routine.h"
#include "engine/services/Json.h"

namespace RiloCore {

// The maker's shared data: a catalogue document (built into the app, so it works without a
// network) whose general pictures are brought into the picture cache, at most four at once.
// It runs where a scene carries it and then lives for the whole run.
class RiloServerDataManager : public SingleInstance<RiloServerDataManager> {
  public:
    static constexpr int PARALLEL_DOWNLOAD_AMOUNT = 3;
    static constexpr const char* DEFAULT_PORTFOLIO = "RiloCore/default_portfolio";
    static constexpr const char* PORTFOLIO_FILE = "/RiloPortfolioV2.json";
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 2u << 20;

    // The maker's public picture storage; the command line's server stands in for it.
    static std::string StorageHost();

    // The document's "common" or "settings" member when it is an object, else null.
    const engine::Json* GetCommon() const;
    const engine::Json* GetSettings() const;
    // The general pictures that are in the cache, by name.
    const std::map<std::string, ServerImage>& CachedServerImages() const { return _cashedServerImages; }
    int DownloadFailCount() const { return downloadFailCount; }

    engine::Routine DownloadGenralImages();
    // Replaces the document by the storage's newer one; nothing in the app starts it.
    engine::Routine DownloadRiloPortfolioPlist();

  protected:
    void Start() override;

  private:
    engine::Routine StartUp();
    const engine::Json* Member(const char* name) const;

    std::optional<engine::Json> _riloPortfolioJson;
    int downloadFailCount = 0;
    int _inFlight = 0;
    std::map<std::string, ServerImage> _cashedServerImages;
};

}  // namespace RiloCore
