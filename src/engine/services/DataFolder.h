#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The persistent data folder of the app (prefs, downloaded pictures, the installed-packages list).
class DataFolder {
  public:
    // The override when given (--data-dir), else $XDG_DATA_HOME/farm (when set to an absolute path),
    // else $HOME/.local/share/farm. The folder is created when missing. On failure the error is
    // logged and an empty path returned. The result is absolute.
    static std::filesystem::path Resolve(std::optional<std::filesystem::path> override = std::nullopt);

    // The process-wide folder (empty until set).
    static void Set(std::filesystem::path folder);
    static std::filesystem::path Get();
};

}  // namespace engine
