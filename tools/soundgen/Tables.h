#pragma once
// The two tables that describe the library to the game and to its tests.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Library.h"

namespace soundgen {

// Every clip: its folder, length, kind, whether it loops, the volume the game plays it at, and
// how it is made.
nlohmann::ordered_json clipManifest(const Library& library,
                                    const std::map<std::string, double>& secondsByClip);

// Event name → simultaneousConfigs → stepConfigs → {audioClipId, volume, pitch}.
nlohmann::ordered_json eventTable(const Library& library);

// Empty when the library holds together; else what is wrong with it.
std::string problems(const Library& library);

}  // namespace soundgen
