#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RiloCore::Analytics {

// The screen classes that analytics reports instead of scene names.
enum class SceneName { Home, Selection, GamePlay, Snapshot, Library };

std::string_view SceneNameText(SceneName name);

// Which scenes belong to which screen class; part of the extra settings.
class SceneMap {
  public:
    struct Item {
        SceneName sceneName = SceneName::Home;
        std::vector<std::string> gameSceneNames;

        template <class V>
        void Fields(V& v) {
            v("sceneName", sceneName);
            v("gameSceneNames", gameSceneNames);
        }
    };

    // One entry for each screen class but Library, listing the scene of that class's own name.
    SceneMap();

    // The class of the first entry that lists the scene (exact name), or nothing.
    std::optional<SceneName> GetSceneName(std::string_view gameSceneName) const;

    std::vector<Item> _items;

    template <class V>
    void Fields(V& v) {
        v("_items", _items);
    }
};

}  // namespace RiloCore::Analytics
