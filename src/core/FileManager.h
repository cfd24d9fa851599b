#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingleInstance.h"
#include "engine/core/Event.h"

namespace engine {
struct Texture;
struct Sprite;
class Scene;
}  // namespace engine

namespace RiloCore {

// The index of the pictures kept in the private folder, stored as {"list": [...]}.
struct NameList {
    std::vector<std::string> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};

// Keeps downloaded pictures as PNG files in the data folder, with an index of their names in the
// preferences, and the pictures loaded from them in memory until a scene unloads or memory runs
// low. Where the index and the folder disagree, the disk wins. A picture is written to a temporary
// file and renamed into place, so a crash leaves the old picture or none, never a torn one.
// A name is a file name: only 1 to 128 of [A-Za-z0-9_-] are taken, anything else is refused with
// a logged error.
class FileManager : public SingleInstance<FileManager> {
  public:
    static constexpr const char* PLAYERPREFS_KEY = "RiloCore_FilesList";
    static constexpr std::size_t MAX_NAME_LENGTH = 128;

    static bool IsValidTextureName(std::string_view textureName);

    bool IsReady() const { return _isReady; }

    bool TextureExists(const std::string& textureName);
    bool SharedTextureExists(const std::string& textureName) const;
    // False (logged) when the name is taken already or the file could not be written whole.
    bool SaveTexture(const std::string& textureName, const engine::Texture& texture);
    bool SaveSharedTexture(const std::string& textureName, const engine::Texture& texture);
    bool DeleteTexture(const std::string& textureName);
    bool DeleteSharedTexture(const std::string& textureName);
    bool TryLoadTexture(const std::string& textureName, std::shared_ptr<engine::Texture>& texture);
    bool TryLoadSharedTexture(const std::string& textureName, std::shared_ptr<engine::Texture>& texture);
    // A new sprite over the whole picture on every call; null (logged) when there is none.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& textureName);
    const std::vector<std::string>& GetFilesList() const { return _nameList.list; }
    std::string CreateTexturePathFromName(const std::string& textureName) const;
    std::string CreateSharedTexturePathFromName(const std::string& textureName) const;
    void ClearCachedTextures();

    // The folder that pictures are shared in with the maker's other apps; none on this desktop
    // unless a native layer offers one.
    void SetSharedFolderPath(std::optional<std::string> path) { _sharedFolderPath = std::move(path); }

  protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLowMemory() override;

  private:
    bool CheckName(std::string_view textureName) const;
    void LoadFilesList();
    void SaveFilesList();
    bool IsListed(const std::string& textureName) const;
    void Unlist(const std::string& textureName);
    // Decodes the file; null with its log line when it cannot be read or is no picture.
    std::shared_ptr<engine::Texture> ReadTexture(const std::string& operation, const std::string& path,
                                                 const std::string& textureName);
    bool WriteTexture(const std::string& operation, const std::string& path, const engine::Texture& texture);
    bool DeleteFile(const std::string& operation, const std::string& path);

    NameList _nameList;
    std::string _folderPath;
    std::optional<std::string> _sharedFolderPath;
    bool _isReady = false;
    std::map<std::string, std::shared_ptr<engine::Texture>> _cachedTextures;
    std::map<std::string, std::shared_ptr<engine::Texture>> _cachedSharedTextures;
    engine::Event<engine::Scene*>::Token _sceneUnloadedToken = 0;
};

}  // namespace RiloCore
