/*
 * Picks and creates the data folder, and holds one process-wide path behind a mutex. Resolve only
 * computes and returns a path; it does not store it, so a caller has to pass the result to Set
 * before Get can return it.
 */
#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/services/Log.h"

namespace engine {

namespace {

// Never deleted, so code that runs during static destruction can still lock it; the path below is
// kept the same way.
std::mutex& FolderMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

// Touch this only with FolderMutex held.
std::filesystem::path& Folder() {
    static auto* folder = new std::filesystem::path();
    return *folder;
}

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    // The XDG base directory rules: relative paths are invalid and ignored.
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::filesystem::path DataFolder::Resolve(std::optional<std::filesystem::path> override) {
    std::filesystem::path folder;
    // An empty override falls through to the environment.
    if (override && !override->empty()) {
        folder = *override;
    } else if (auto xdg = FromEnvironment("XDG_DATA_HOME")) {
        folder = *xdg / "farm";
    } else if (auto home = FromEnvironment("HOME")) {
        folder = *home / ".local" / "share" / "farm";
    } else {
        Log::Error("DataFolder: neither XDG_DATA_HOME nor HOME is set; there is no data folder");
        return {};
    }
    std::error_code ec;
    if (!folder.is_absolute()) {
        auto absolute = std::filesystem::absolute(folder, ec);
        if (!ec) folder = absolute;
    }
    folder = folder.lexically_normal();
    // "/data/farm/" has an empty last part and loses its slash; the root "/" has no relative path
    // and stays whole.
    if (folder.has_relative_path() && folder.filename().empty())
        folder = folder.parent_path();  // no trailing '/'
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("DataFolder: cannot create the data folder '" + folder.string() + "': " + ec.message());
        return {};
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("DataFolder: the data folder '" + folder.string() + "' is not a directory");
        return {};
    }
    return folder;
}

void DataFolder::Set(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    Folder() = std::move(folder);
}

std::filesystem::path DataFolder::Get() {
    std::lock_guard lock(FolderMutex());
    // The copy is made before the lock is released.
    return Folder();
}

}  // namespace engine
