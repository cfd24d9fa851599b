#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Assets by resource path ("Sound/Pop", "RiloCore/Windows/Message"): registered directly, or found in
// mounted folders and made by the loader registered for their type and file extension. Loaded assets
// are kept; a path that failed to load is not tried again.
class ResourceRegistry {
  public:
    using AnyLoader =
        std::function<std::shared_ptr<void>(const std::filesystem::path& file, const std::string& path)>;

    void AddAny(std::type_index type, std::string path, std::shared_ptr<void> asset);
    std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
    std::vector<std::string> PathsUnder(std::string_view folder) const;
    void AddLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
    // Indexes every file below the folder by its relative path without extension.
    void Mount(const std::filesystem::path& root);
    bool Exists(std::string_view path) const;

  private:
    struct Entry {
        std::map<std::type_index, std::shared_ptr<void>> assets;
        std::set<std::type_index> failed;
        std::vector<std::filesystem::path> files;
    };
    struct Loader {
        std::vector<std::string> extensions;
        AnyLoader load;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::type_index, Loader> loaders_;
};

}  // namespace engine
