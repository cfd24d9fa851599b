// The more-games catalogue as the game reads it: the first byte picks the store, the next four
// give this app's number, the rest is the document. Only offered games come out, each once, with
// picture addresses that name valid cache files, and the clean copy holds only what may be shown.
#include <cstdlib>
#include <cstring>
#include <set>

#include "FuzzSupport.h"
#include "core/FileManager.h"
#include "core/MoreGamesCatalogue.h"
#include "core/Utils.h"
#include "engine/services/Json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace RiloCore;
    if (size < 5) return 0;
    const auto store = static_cast<GameSettings::AndroidStoreType>(1 + data[0] % 3);
    int32_t thisGameId = 0;
    std::memcpy(&thisGameId, data + 1, sizeof thisGameId);
    const auto document = engine::Json::Parse(farmfuzz::AsText(data + 5, size - 5));
    if (!document) return 0;
    const auto offered = MoreGamesCatalogue::OfferedGameIds(*document, store);
    if (!offered) return 0;
    std::vector<GameParams> games;
    std::set<int32_t> seen;
    for (CatalogueGame& game : MoreGamesCatalogue::ReadGames(*document, store, *offered)) {
        if (!offered->contains(game.params.gameId) || !seen.insert(game.params.gameId).second) std::abort();
        // The picture requests: each address becomes a cache name.
        for (const std::string* url : {&game.iconUrl, &game.bannerUrl}) {
            if (!url->empty() && !FileManager::IsValidTextureName(Utils::CalculateMD5Hash(*url)))
                std::abort();
        }
        if (!game.iconUrl.empty()) game.params.IconTextureName = Utils::CalculateMD5Hash(game.iconUrl);
        if (!game.bannerUrl.empty()) game.params.BannerTextureName = Utils::CalculateMD5Hash(game.bannerUrl);
        games.push_back(game.params);
    }
    for (const GameParams& game : MoreGamesCatalogue::CleanCopy(games, thisGameId)) {
        if (game.gameId == thisGameId || game.androidPackgeName.empty() || !game.IsAvailable()) std::abort();
    }
    return 0;
}
