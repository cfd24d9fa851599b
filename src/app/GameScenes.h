#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace farm {

// Registers every scene of the program and its build list; with autoplay the games bring their players.
void RegisterScenes(bool autoplay);
// The scene a run starts at when none is named.
std::string FirstSceneName();
// Folders whose files are the resources: the authored assets and those the build generates.
std::vector<std::filesystem::path> AssetRoots();

}  // namespace farm
