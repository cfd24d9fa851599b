#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A video among the resources: only where its file is. A player reads the file when it prepares.
struct VideoClip {
    std::string name;
    std::filesystem::path file;
};

}  // namespace engine
