/*
 * Maps resource paths to assets, loading mounted files on first request. Mount and AddAny create
 * the entries, AddLoader supplies the makers, and LoadAny joins the two and remembers the outcome
 * per type, so one path can hold assets of several types.
 */
#include "engine/core/ResourceRegistry.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/services/Log.h"

namespace engine {

namespace {
std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Taken as unsigned char because tolower is undefined for negative values. The result keeps
    // its dot, so loaders must register extensions in lower case, like ".png".
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
}  // namespace

void ResourceRegistry::AddAny(std::type_index type, std::string path, std::shared_ptr<void> asset) {
    Entry& entry = entries_[std::move(path)];
    entry.assets[type] = std::move(asset);
    // A direct registration replaces an earlier asset of this type and lifts a remembered failure.
    entry.failed.erase(type);
}

std::shared_ptr<void> ResourceRegistry::LoadAny(std::type_index type, std::string_view path) {
    const auto it = entries_.find(path);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (const auto found = entry.assets.find(type); found != entry.assets.end()) return found->second;
    if (entry.failed.count(type)) return nullptr;
    const auto loader = loaders_.find(type);
    // Not recorded as a failure, so the path can still load once a loader for the type is added.
    if (loader == loaders_.end()) return nullptr;
    for (const auto& file : entry.files) {
        const auto& extensions = loader->second.extensions;
        if (std::find(extensions.begin(), extensions.end(), LowerExtension(file)) == extensions.end())
            continue;
        // Files are tried in the order they were indexed; a null result moves on to the next
        // match.
        if (auto asset = loader->second.load(file, it->first)) {
            entry.assets[type] = asset;
            return asset;
        }
    }
    // Also reached when no file has a matching extension. Later requests for this type then stop
    // early.
    entry.failed.insert(type);
    return nullptr;
}

std::vector<std::string> ResourceRegistry::PathsUnder(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps "Sound" from matching "SoundFx/Pop". An empty folder lists everything.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> paths;
    // Keys are sorted, so matches sit together and the loop can end at the first mismatch.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix);
         ++it) {
        paths.push_back(it->first);
    }
    return paths;
}

void ResourceRegistry::AddLoader(std::type_index type, std::vector<std::string> extensions,
                                 AnyLoader loader) {
    loaders_[type] = Loader{std::move(extensions), std::move(loader)};
}

void ResourceRegistry::Mount(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(root, error), end;
    if (error) {
        Log::Error("Resource folder [" + root.string() + "] can't be read: " + error.message());
        return;
    }
    for (; it != end; it.increment(error)) {
        // What was indexed before the error stays available.
        if (error) break;
        if (!it->is_regular_file()) continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), root, error);
        if (error) continue;
        relative.replace_extension();
        // Files differing only in extension share an entry: "Pop.wav" and "Pop.json" both land
        // under "Pop". Forward slashes keep keys alike across platforms.
        entries_[relative.generic_string()].files.push_back(it->path());
    }
}

bool ResourceRegistry::Exists(std::string_view path) const {
    // Tells that the path is known, not that an asset of some type will load from it.
    return entries_.find(path) != entries_.end();
}

}  // namespace engine
