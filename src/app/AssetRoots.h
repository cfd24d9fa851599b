#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Folders whose files are the resources: the authored assets and those the build generates. In order
// of preference: next to the program (an installed copy keeps them in ../share/farm), the build tree
// the program was built in (the checkout's assets and the build's), then FARM_ASSETS (folders
// separated by ':'). An installed copy never looks into the checkout it was built from. Empty, with
// one error line, when none of them is there.
std::vector<std::filesystem::path> AssetRoots();

// The choice itself, from the program's folder, the build tree's folders and FARM_ASSETS.
std::vector<std::filesystem::path> ChooseAssetRoots(const std::filesystem::path& programFolder,
                                                    const std::vector<std::filesystem::path>& buildTree,
                                                    const std::optional<std::string>& listed);

}  // namespace app
