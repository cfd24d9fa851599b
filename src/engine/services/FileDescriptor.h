#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes all of data to a file descriptor, going on after interruptions. On failure: false, with
// errno's value in error.
bool WriteAll(int fd, std::string_view data, int& error);

// Replaces the file by one holding exactly `data`: written to "<file>.tmp" beside it, flushed and
// renamed over it, then the folder's entry flushed, so that after a crash the file is the old one
// or the new one, never a part. On failure (a short write of a full disk too): false, the
// temporary file gone, the reason in `error`.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view data, std::string& error);

}  // namespace engine
