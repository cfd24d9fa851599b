/*
 * Translates scene names into the screen classes used by analytics. The constructor fills a
 * default table from SceneNameText, and GetSceneName searches that table in order.
 */
#include "core/SceneMap.h"

#include <algorithm>

namespace RiloCore::Analytics {

std::string_view SceneNameText(SceneName name) {
    switch (name) {
        case SceneName::Home:
            return "Home";
        case SceneName::Selection:
            return "Selection";
        case SceneName::GamePlay:
            return "GamePlay";
        case SceneName::Snapshot:
            return "Snapshot";
        case SceneName::Library:
            return "Library";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

SceneMap::SceneMap() {
    for (SceneName name : {SceneName::Home, SceneName::Selection, SceneName::GamePlay, SceneName::Snapshot}) {
        // Home, for example, gets the list {"Home"}. With these defaults a scene called "Library"
        // finds no class.
        _items.push_back({name, {std::string(SceneNameText(name))}});
    }
}

std::optional<SceneName> SceneMap::GetSceneName(std::string_view gameSceneName) const {
    for (const Item& item : _items) {
        if (std::find(item.gameSceneNames.begin(), item.gameSceneNames.end(), gameSceneName) !=
            item.gameSceneNames.end())
            return item.sceneName;
    }
    return std::nullopt;
}

}  // namespace RiloCore::Analytics
