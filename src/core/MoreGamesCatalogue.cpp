/*
 * Turns the parsed catalogue document into a list of games for one store. OfferedGameIds collects
 * the numbers in the store's bundle, and ReadGames takes that set and builds an entry for each
 * listed game it finds, turning picture keys into addresses. CleanCopy runs later, on the bare
 * GameParams, once the caller has filled in the names of the cached pictures. No state is kept
 * between calls, so the order matters only through what each step hands to the next.
 */
#include "core/MoreGamesCatalogue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/Utils.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

using engine::Json;
using Store = GameSettings::AndroidStoreType;

// Null marks a store without a bundle, as HUAWEIAppGallery is here. OfferedGameIds must test for
// it before using the name as a key.
const char* BundleOf(Store store) {
    switch (store) {
        case Store::GooglePlay:
            return "all_android_games";
        case Store::AmazonAppStore:
            return "all_amazon_games";
        default:
            return nullptr;
    }
}

const char* StoreName(Store store) {
    switch (store) {
        case Store::GooglePlay:
            return "GooglePlay";
        case Store::AmazonAppStore:
            return "AmazonAppStore";
        case Store::HUAWEIAppGallery:
            return "HUAWEIAppGallery";
    }
    return "unknown";
}

// Needs "common" to be an object. OfferedGameIds checks that itself; ReadGames does not, and
// relies on its set having come from OfferedGameIds, which gives none without that object.
const Json::Members& Common(const Json& document) {
    return document["common"].members();
}

// The platform's own bundleID wins, and an empty one counts as absent, so the game's top-level
// bundleID then stands in. Any store but Amazon reads the "Android" entry.
std::string PackageOf(const Json& game, Store store) {
    const Json& platform = game["platforms"][store == Store::AmazonAppStore ? "Amazon" : "Android"];
    const Json& bundleId = platform["bundleID"];
    if (bundleId.IsString() && !bundleId.StringRef().empty()) return bundleId.StringRef();
    return Utils::GetValueFromJsonDictionary<std::string>(game.members(), {"bundleID"});
}

// Resolved in two steps: the game holds only a key under imageUrls, and the address sits in the
// shared table at images, more_games, key, url. A game without a key gives an empty address.
std::string PictureUrl(const Json::Members& common, const Json& game, const char* kind) {
    const std::string key =
        Utils::GetValueFromJsonDictionary<std::string>(game.members(), {"imageUrls", kind});
    if (key.empty()) return {};
    return Utils::GetValueFromJsonDictionary<std::string>(common, {"images", "more_games", key, "url"});
}

}  // namespace

std::optional<int32_t> MoreGamesCatalogue::ParseGameId(const std::string& text) {
    int32_t id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    // from_chars stops without an error at the first character that is no digit, so comparing stop
    // with end is what rejects "12a". An empty text, " 12" and "+12" fail with an error, as does
    // 2147483648, one past the range.
    if (error != std::errc() || stop != end) return std::nullopt;
    return id;
}

int32_t MoreGamesCatalogue::SortOf(double priority) {
    if (std::isnan(priority)) return 0;
    const double scaled = std::trunc(priority * 1000.0);
    // Compared as doubles before the cast, because casting a value outside int32_t is undefined. A
    // priority of 3000000 scales to 3e9 and gives 2147483647, while 1.2345 gives 1234.
    if (scaled >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (scaled <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

std::optional<std::set<int32_t>> MoreGamesCatalogue::OfferedGameIds(const Json& document, Store store) {
    const char* bundle = BundleOf(store);
    if (!bundle) {
        engine::Log::Error(std::string("No case found for [") + StoreName(store) + "]");
        return std::nullopt;
    }
    if (!document["common"].IsObject()) {
        engine::Log::Error("No value found for key[common]");
        return std::nullopt;
    }
    const Json& ids = document["common"]["bundles"][bundle]["gameIDs"];
    if (!ids.IsArray()) {
        // Says what is missing or of the wrong kind.
        Utils::GetValueFromJsonDictionary<Json::Items>(Common(document), {"bundles", bundle, "gameIDs"});
        return std::nullopt;
    }
    std::set<int32_t> offered;
    for (const Json& item : ids.items()) {
        // The list may hold numbers as strings or as plain JSON numbers; Dump writes the latter as
        // text so that both pass through the same parser.
        const std::string text = item.IsString() ? item.StringRef() : item.Dump();
        const auto id = ParseGameId(text);
        if (!id) {
            engine::Log::Error("Failed to parse stringGameId[" + text + "]");
        } else if (!offered.insert(*id).second) {
            engine::Log::Error("Duplicated gameId[" + std::to_string(*id) + "]");
        }
    }
    // May be empty when no item parsed. That differs from nullopt: the manager goes on with an
    // empty set and finishes its run, but stops at nullopt.
    return offered;
}

std::vector<CatalogueGame> MoreGamesCatalogue::ReadGames(const Json& document, Store store,
                                                         const std::set<int32_t>& offered) {
    const Json& games = document["common"]["games"];
    if (!games.IsObject()) {
        Utils::GetValueFromJsonDictionary<Json::Members>(Common(document), {"games"});
        return {};
    }
    std::vector<CatalogueGame> read;
    for (const auto& [key, game] : games.members()) {
        const auto id = ParseGameId(key);
        if (!id) {
            engine::Log::Info("Failed to parse gameId[" + key + "]");
            continue;
        }
        // Tested before the entry's kind, so a malformed game is reported only if this store
        // offers it.
        if (!offered.contains(*id)) continue;
        if (!game.IsObject()) {
            engine::Log::Error("The game [" + key + "] is " + game.KindName() + ", not an object");
            continue;
        }
        CatalogueGame entry;
        entry.params.gameId = *id;
        entry.params.androidPackgeName = PackageOf(game, store);
        entry.params.sort = SortOf(Utils::GetValueFromJsonDictionary<float>(game.members(), {"priority"}));
        entry.params.gameTitle = Utils::GetValueFromJsonDictionary<std::string>(game.members(), {"title"});
        entry.iconUrl = PictureUrl(Common(document), game, "icon");
        entry.bannerUrl = PictureUrl(Common(document), game, "wideBanner");
        read.push_back(std::move(entry));
    }
    return read;
}

std::vector<GameParams> MoreGamesCatalogue::CleanCopy(const std::vector<GameParams>& games,
                                                      int32_t thisGameId) {
    std::vector<GameParams> kept;
    for (const GameParams& game : games) {
        // Depends on the picture names, so it belongs after the last download has ended; a game
        // whose picture is still on its way would be dropped.
        if (game.gameId != thisGameId && !game.androidPackgeName.empty() && game.IsAvailable())
            kept.push_back(game);
    }
    return kept;
}

}  // namespace RiloCore
