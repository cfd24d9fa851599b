/*
 * Creates the folders above an output path, then asks the system whether the existing file, or
 * else its folder, can be written, and returns the first obstacle as text. The file itself is
 * neither created nor opened.
 */
#include "engine/services/OutputFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::string PrepareOutputFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    if (path.empty() || !path.has_filename()) return "no file name";
    // A bare name such as "shot.png" has no parent path, so the current folder is checked.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot create the folder '" + folder.string() + "': " + ec.message();
    if (fs::is_directory(path, ec)) return "it is a folder";
    // An existing file must be writable itself; a new one needs a writable folder.
    const fs::path& checked = fs::exists(path, ec) ? path : folder;
    if (::access(checked.c_str(), W_OK) != 0) return "'" + checked.string() + "': " + std::strerror(errno);
    return {};
}

}  // namespace engine
