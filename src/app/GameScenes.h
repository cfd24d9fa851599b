#pragma once

#include <string>

namespace app {

// Registers every scene of the program and its build list; with autoplay the games bring their players.
void RegisterScenes(bool autoplay);
// The scene a run starts at when none is named.
std::string FirstSceneName();

}  // namespace app
