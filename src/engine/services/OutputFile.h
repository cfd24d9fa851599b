#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Makes a place for a file the user asked the program to write (a trace, a screenshot): creates
// the missing folders above it and checks that the file can be written there, before any work is
// done. Returns what is in the way, or an empty string when the file can be written.
std::string PrepareOutputFile(const std::filesystem::path& path);

}  // namespace engine
