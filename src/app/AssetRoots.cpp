/*
 * Picks the folders the game's resources are read from. AssetRoots gathers the program's folder,
 * the two build tree folders compiled in and FARM_ASSETS; ChooseAssetRoots returns the first
 * source that qualifies and never mixes them.
 */
#include "AssetRoots.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/services/Log.h"

namespace app {

namespace {

bool IsFolder(const std::filesystem::path& path) {
    // With an error code, a path that can't be examined counts as no folder instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // Follows the link to the running program; on failure the empty path makes the caller skip the
    // installed choice.
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> ChooseAssetRoots(const std::filesystem::path& programFolder,
                                                    const std::vector<std::filesystem::path>& buildTree,
                                                    const std::optional<std::string>& listed) {
    if (!programFolder.empty()) {
        // A program in /opt/farm/bin gives /opt/farm/share/farm.
        const auto installed = (programFolder / ".." / "share" / "farm").lexically_normal();
        if (IsFolder(installed)) return {installed};
    }
    // One absent folder rules out the whole build tree. all_of is true for an empty list, hence
    // the first test.
    if (!buildTree.empty() && std::all_of(buildTree.begin(), buildTree.end(), IsFolder)) return buildTree;
    std::vector<std::filesystem::path> roots;
    if (listed) {
        std::stringstream folders(*listed);
        // Empty pieces are dropped, so "a::b" gives a and b.
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (!folder.empty()) roots.emplace_back(folder);
        }
    }
    return roots;
}

std::vector<std::filesystem::path> AssetRoots() {
    const char* listed = std::getenv("FARM_ASSETS");
    auto roots = ChooseAssetRoots(ProgramFolder(), {FARM_SOURCE_ASSETS, FARM_BUILD_ASSETS},
                                  listed && *listed ? std::optional<std::string>(listed) : std::nullopt);
    if (roots.empty()) {
        engine::Log::Error(
            "farm: cannot find the game's assets: not in ../share/farm next to the program, not in the "
            "build tree, and FARM_ASSETS is not set");
    }
    return roots;
}

}  // namespace app
