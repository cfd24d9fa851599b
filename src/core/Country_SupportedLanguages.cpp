/*
 * Loads the country table from a JSON resource and finds entries by scanning them in table order,
 * so the first match wins when two entries share a title or a code. The pointers returned point
 * into the table's own vector, so they are good only while that table lives and its entries are
 * not changed.
 */
#include "core/Country_SupportedLanguages.h"

#include <algorithm>
#include <string>

#include "engine/core/Resources.h"
#include "engine/services/JsonRecord.h"
#include "engine/services/Log.h"

namespace RiloCore {

const Country_SupportedLanguages::Entry* Country_SupportedLanguages::FindByTitle(
    std::string_view title) const {
    for (const Entry& entry : entries) {
        if (entry.country.Equals(title)) return &entry;
    }
    return nullptr;
}

const Country_SupportedLanguages::Entry* Country_SupportedLanguages::FindByCountryCode(
    std::string_view code) const {
    for (const Entry& entry : entries) {
        const auto& codes = entry.country.CountryCode;
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) return &entry;
    }
    return nullptr;
}

Country_SupportedLanguages Country_SupportedLanguages::LoadFromResources(std::string_view path) {
    Country_SupportedLanguages table;
    const auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Error("The country table [" + std::string(path) + "] was not found!");
        return table;
    }
    std::string error;
    if (!engine::FromJsonText(text->text, table, &error)) {
        engine::Log::Error("The country table [" + std::string(path) + "] can't be read: " + error);
        // Returns a fresh empty table, so whatever the failed parse left in table is dropped.
        return {};
    }
    return table;
}

}  // namespace RiloCore
