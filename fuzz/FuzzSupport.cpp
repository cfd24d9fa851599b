#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace farmfuzz {

namespace {

std::filesystem::path ProcessFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("farm-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Removes this process's scratch folder when the fuzzer exits normally. It keeps its own copy of
// the path: the folder's static may be gone by then.
struct ScratchCleanup {
    std::filesystem::path folder = ProcessFolder();
    ~ScratchCleanup() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

void SetUp() {
    engine::Log::SetConsoleEnabled(false);
    static auto* world = new engine::World();  // kept to the end: readers may log through it
    (void)world;
    static ScratchCleanup cleanup;
}

void SetTextResource(const std::string& path, std::string_view text) {
    engine::Resources::Add<engine::TextAsset>(
        path, std::make_shared<engine::TextAsset>(engine::TextAsset{path, std::string(text)}));
}

std::filesystem::path FreshFolder() {
    const auto folder = ProcessFolder() / "folder";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const auto path = ProcessFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace farmfuzz
