#include "GameScenes.h"

#include <cstdlib>
#include <sstream>

#include "PlaygroundScene.h"
#include "engine/core/SceneManager.h"

namespace farm {

void RegisterScenes() { engine::SceneManager::Register("Playground", BuildPlayground); }

std::string FirstSceneName() {
    const std::string first = engine::SceneManager::NameOfBuildIndex(0);
    return first.empty() ? "Playground" : first;
}

std::vector<std::filesystem::path> AssetRoots() {
    // FARM_ASSETS (folders separated by ':') overrides the folders of this checkout and its build.
    std::vector<std::filesystem::path> roots;
    if (const char* listed = std::getenv("FARM_ASSETS"); listed && *listed) {
        std::stringstream folders(listed);
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (!folder.empty()) roots.emplace_back(folder);
        }
        return roots;
    }
    return {FARM_SOURCE_ASSETS, FARM_BUILD_ASSETS};
}

}  // namespace farm
