#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GameParams.h"
#include "core/GameSettings.h"

namespace engine {
class Json;
}

namespace RiloCore {

// One game the catalogue offers, with the addresses of its two pictures.
struct CatalogueGame {
    GameParams params;
    std::string iconUrl;
    std::string bannerUrl;
};

// Reads the maker's catalogue document: which games the store's bundle offers and what each of
// them is. Every fault of the document is logged and leaves out what it touches; nothing throws.
class MoreGamesCatalogue {
  public:
    MoreGamesCatalogue() = delete;

    // The numbers the store's bundle lists, each once; nothing when the store has no bundle or the
    // document no list for it.
    static std::optional<std::set<int32_t>> OfferedGameIds(const engine::Json& document,
                                                           GameSettings::AndroidStoreType store);
    // The games of the document that are offered, in document order, with their package for the
    // store.
    static std::vector<CatalogueGame> ReadGames(const engine::Json& document,
                                                GameSettings::AndroidStoreType store,
                                                const std::set<int32_t>& offered);
    // The games worth showing, in order: not this app, with a package and both pictures.
    static std::vector<GameParams> CleanCopy(const std::vector<GameParams>& games, int32_t thisGameId);
    // The catalogue's priority as a sort key: times 1000 toward zero, clamped to the key's range
    // (0 for what is not a number).
    static int32_t SortOf(double priority);
    // The catalogue's number of a game: its decimal text exactly, within 32 bits.
    static std::optional<int32_t> ParseGameId(const std::string& text);
};

}  // namespace RiloCore
