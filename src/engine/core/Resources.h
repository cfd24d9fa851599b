#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ResourceRegistry.h"

namespace engine {

// Static access to the current world's resources. A miss returns null; the caller logs.
class Resources {
  public:
    template <class T>
    static void Add(std::string path, std::shared_ptr<T> asset) {
        registry().AddAny(typeid(T), std::move(path), std::move(asset));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(registry().LoadAny(typeid(T), path));
    }
    // Every asset of the type below the folder, in path order.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& path : registry().PathsUnder(folder)) {
            if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
        }
        return out;
    }
    // The path of every resource below the folder, in path order.
    static std::vector<std::string> PathsUnder(std::string_view folder) {
        return registry().PathsUnder(folder);
    }
    template <class T>
    static void AddLoader(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<T>(const std::filesystem::path&, const std::string&)> load) {
        registry().AddLoader(
            typeid(T), std::move(extensions),
            [load = std::move(load)](const std::filesystem::path& file, const std::string& path) {
                return std::static_pointer_cast<void>(load(file, path));
            });
    }
    static void Mount(const std::filesystem::path& root) { registry().Mount(root); }
    static bool Exists(std::string_view path) { return registry().Exists(path); }

  private:
    static ResourceRegistry& registry();
};

// A text file among the resources (.txt, .json).
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace engine
