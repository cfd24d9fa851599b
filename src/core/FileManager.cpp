/*
 * Stores named PNG pictures in a private folder and an optional shared one, with a memory cache
 * for each. The private folder also has a name index in the preferences, which TextureExists
 * brings into line with the disk; saving, deleting and uncached loading of private pictures go
 * through it first. The shared folder has no index, so the file itself decides there.
 * InstanceAwake sets the private folder, and OnEnable then reads the index once.
 */
#include "core/FileManager.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Utils.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/FileDescriptor.h"
#include "engine/services/JsonRecord.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace RiloCore {

namespace fs = std::filesystem;

namespace {

std::string Failed(const std::string& operation, const std::string& path, const std::string& exception) {
    return operation + ": Failed! path[" + path + "] Exception[" + exception + "]";
}

}  // namespace

// Neither a dot nor a slash passes, so a name joined to a folder path can't lead out of that
// folder.
bool FileManager::IsValidTextureName(std::string_view textureName) {
    if (textureName.empty() || textureName.size() > MAX_NAME_LENGTH) return false;
    return std::all_of(textureName.begin(), textureName.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

void FileManager::InstanceAwake() {
    _folderPath = engine::Application::persistentDataPath();
    // The token is kept because the listener holds a bare this: OnDestroy needs it to take the
    // listener off before the object goes.
    _sceneUnloadedToken =
        engine::SceneManager::sceneUnloaded().Add([this](engine::Scene*) { ClearCachedTextures(); });
}

void FileManager::OnEnable() {
    // The index is read once, by the registered instance only. Reading it again on a later enable
    // would replace the list in memory.
    if (_isReady || instance() != this) return;
    LoadFilesList();
    _isReady = true;
}

void FileManager::OnDestroy() {
    if (instance() != this) return;
    engine::SceneManager::sceneUnloaded().Remove(_sceneUnloadedToken);
}

void FileManager::OnLowMemory() {
    engine::Log::Info("OnLowMemory");
    // The maps hold the only references the cache keeps: dropping them frees the pictures.
    ClearCachedTextures();
}

bool FileManager::CheckName(std::string_view textureName) const {
    if (IsValidTextureName(textureName)) return true;
    // The name is cut to 128 characters, so an overlong one can't flood the log.
    engine::Log::Error("The textureName [" + std::string(textureName.substr(0, MAX_NAME_LENGTH)) +
                       "] is not a name of 1 to 128 letters, digits, '_' or '-'");
    return false;
}

void FileManager::LoadFilesList() {
    const std::string stored = engine::PlayerPrefs::GetString(PLAYERPREFS_KEY);
    if (stored.empty()) return;
    // Parsed into a local list, so a failed parse leaves _nameList as it was.
    NameList list;
    std::string error;
    if (!engine::FromJsonText(stored, list, &error)) {
        engine::Log::Error(std::string("LoadFilesList: Failed! PLAYERPREFS_KEY[") + PLAYERPREFS_KEY +
                           "] Exception[" + error + "]");
        return;
    }
    // A name that could not be a file of ours is not carried on.
    std::erase_if(list.list, [](const std::string& name) { return !IsValidTextureName(name); });
    // The filtered list is not written back here; the next SaveFilesList stores it.
    _nameList = std::move(list);
}

void FileManager::SaveFilesList() {
    engine::PlayerPrefs::SetString(PLAYERPREFS_KEY, engine::ToJsonText(_nameList));
}

bool FileManager::IsListed(const std::string& textureName) const {
    return std::find(_nameList.list.begin(), _nameList.list.end(), textureName) != _nameList.list.end();
}

void FileManager::Unlist(const std::string& textureName) {
    // Removes every equal entry, so a name that was stored twice is gone after one call.
    std::erase(_nameList.list, textureName);
    SaveFilesList();
}

// Answers from the disk and mends the index on the way, so a mere question may write the
// preferences. A file that isn't listed is added and gives true; a listed name without a file is
// dropped and gives false.
bool FileManager::TextureExists(const std::string& textureName) {
    if (!CheckName(textureName)) return false;
    const bool listed = IsListed(textureName);
    std::error_code ec;
    // The error_code form doesn't throw. A path that can't be examined counts as absent, and a
    // listed name is then dropped from the index.
    const bool present = fs::is_regular_file(CreateTexturePathFromName(textureName), ec);
    if (present && !listed) {
        engine::Log::Error("Name " + textureName + " is NOT in the list but actually exists!");
        _nameList.list.push_back(textureName);
        SaveFilesList();
    } else if (listed && !present) {
        engine::Log::Error("Name " + textureName + " is in the list but not actually exists!");
        Unlist(textureName);
    }
    return present;
}

// Can be const, unlike TextureExists, because there is no index to mend. Without a shared folder
// the answer is false.
bool FileManager::SharedTextureExists(const std::string& textureName) const {
    if (!CheckName(textureName) || !_sharedFolderPath) return false;
    std::error_code ec;
    return fs::is_regular_file(CreateSharedTexturePathFromName(textureName), ec);
}

// Writes the picture for both folders and leaves index and cache alone; the callers have already
// checked the name and that it is free.
bool FileManager::WriteTexture(const std::string& operation, const std::string& path,
                               const engine::Texture& texture) {
    if (!texture.image || texture.image->Empty()) {
        engine::Log::Error(Failed(operation, path, "the texture has no pixels"));
        return false;
    }
    std::error_code ec;
    // The result is not looked at here: if the folder can't be made, the write below fails and
    // logs its reason.
    fs::create_directories(fs::path(path).parent_path(), ec);
    const std::vector<std::uint8_t> png = engine::PngCodec::EncodePng(*texture.image);
    // This text is logged when the encoder gives no bytes, since the write is then not tried and
    // can't supply a reason.
    std::string error = "the picture could not be encoded";
    if (png.empty() || !engine::ReplaceFileAtomically(
                           path, {reinterpret_cast<const char*>(png.data()), png.size()}, error)) {
        engine::Log::Error(Failed(operation, path, error));
        return false;
    }
    return true;
}

bool FileManager::SaveTexture(const std::string& textureName, const engine::Texture& texture) {
    if (!CheckName(textureName)) return false;
    // Besides refusing a taken name, this call drops a stale index entry whose file is gone, so
    // the push_back below can't list the name twice.
    if (TextureExists(textureName)) {
        engine::Log::Error("Texture " + textureName + " already exists!");
        return false;
    }
    // The file is written before the index. If the program stops in between, the picture is on
    // disk but unlisted, and the next TextureExists adds it.
    if (!WriteTexture("SaveTexture", CreateTexturePathFromName(textureName), texture)) return false;
    _nameList.list.push_back(textureName);
    SaveFilesList();
    return true;
}

bool FileManager::SaveSharedTexture(const std::string& textureName, const engine::Texture& texture) {
    if (!CheckName(textureName)) return false;
    if (!_sharedFolderPath) {
        engine::Log::Error("sharedFolderPath is null or empty");
        return false;
    }
    if (SharedTextureExists(textureName)) {
        engine::Log::Error("Texture " + textureName + " already exists!");
        return false;
    }
    return WriteTexture("SaveSharedTexture", CreateSharedTexturePathFromName(textureName), texture);
}

bool FileManager::DeleteFile(const std::string& operation, const std::string& path) {
    std::error_code ec;
    // remove gives false without an error code when there was no file, so ec tells a real failure
    // from a file that vanished after the caller's check.
    if (!fs::remove(path, ec) || ec) {
        engine::Log::Error(Failed(operation, path, ec ? ec.message() : "the file was already gone"));
        return false;
    }
    return true;
}

bool FileManager::DeleteTexture(const std::string& textureName) {
    if (!TextureExists(textureName)) {
        engine::Log::Error("Texture " + textureName + " doesn't exists!");
        return false;
    }
    // When the file can't be deleted, the cache and the index keep the name, in step with the
    // picture still on disk.
    if (!DeleteFile("DeleteTexture", CreateTexturePathFromName(textureName))) return false;
    // TryLoadTexture looks in the cache before the disk, so an entry left here would go on serving
    // the deleted picture. Callers that hold the texture keep it.
    _cachedTextures.erase(textureName);
    Unlist(textureName);
    return true;
}

bool FileManager::DeleteSharedTexture(const std::string& textureName) {
    if (!SharedTextureExists(textureName)) {
        engine::Log::Error("Texture " + textureName + " doesn't exists!");
        return false;
    }
    if (!DeleteFile("DeleteSharedTexture", CreateSharedTexturePathFromName(textureName))) return false;
    _cachedSharedTextures.erase(textureName);
    return true;
}

std::shared_ptr<engine::Texture> FileManager::ReadTexture(const std::string& operation,
                                                          const std::string& path,
                                                          const std::string& textureName) {
    const engine::PictureLimits limits;
    std::error_code ec;
    // The size is tested before reading, so an oversized file is never taken into memory. If the
    // size can't be found, the code goes on and lets the open below report the trouble.
    if (const auto size = fs::file_size(path, ec); !ec && size > limits.maxBytes) {
        engine::Log::Info("Failed to load image for textureName[" + textureName + "] in path[" + path +
                          "]: the file has " + std::to_string(size) + " bytes");
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (file) {
        bytes.assign(std::istreambuf_iterator<char>(file), {});
        if (file.bad()) {
            engine::Log::Error(Failed(operation, path, std::strerror(errno)));
            return nullptr;
        }
    } else {
        engine::Log::Error(Failed(operation, path, "cannot open the file"));
        return nullptr;
    }
    if (bytes.empty()) {
        engine::Log::Info("byteArray is null for textureName[" + textureName + "] in path[" + path + "]");
        return nullptr;
    }
    std::string why;
    auto image = engine::DecodePicture(bytes, limits, why);
    if (!image) {
        engine::Log::Info("Failed to load image for textureName[" + textureName + "] in path[" + path +
                          "]: " + why);
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>();
    texture->image = std::move(image);
    return texture;
}

// The cache answers first, without touching the disk or the index. A hit returns the same texture
// object to each caller, so a change made by one is seen by the others. On failure the out
// parameter is null, whatever it held before.
bool FileManager::TryLoadTexture(const std::string& textureName, std::shared_ptr<engine::Texture>& texture) {
    texture = nullptr;
    if (textureName.empty()) {
        engine::Log::Error("textureName is null or empty");
        return false;
    }
    if (const auto cached = _cachedTextures.find(textureName); cached != _cachedTextures.end()) {
        texture = cached->second;
        return true;
    }
    // Names are checked here rather than at the top: only names that passed this test get into the
    // cache, so a bad one can't hit above.
    if (!TextureExists(textureName)) return false;
    auto loaded = ReadTexture("TryLoadTexture", CreateTexturePathFromName(textureName), textureName);
    if (!loaded) {
        // The file stays: the next look finds it again and lists it anew.
        Unlist(textureName);
        return false;
    }
    loaded->name = textureName;
    _cachedTextures[textureName] = loaded;
    texture = std::move(loaded);
    return true;
}

// Follows the same path as TryLoadTexture with the shared folder and its own cache, so one name
// can stand for two different pictures. A file that can't be decoded changes nothing, as there is
// no index.
bool FileManager::TryLoadSharedTexture(const std::string& textureName,
                                       std::shared_ptr<engine::Texture>& texture) {
    texture = nullptr;
    if (textureName.empty()) {
        engine::Log::Error("textureName is null or empty");
        return false;
    }
    if (!_sharedFolderPath || _sharedFolderPath->empty()) {
        engine::Log::Error("sharedFolderPath is null or empty");
        return false;
    }
    if (const auto cached = _cachedSharedTextures.find(textureName); cached != _cachedSharedTextures.end()) {
        texture = cached->second;
        return true;
    }
    if (!SharedTextureExists(textureName)) return false;
    auto loaded =
        ReadTexture("TryLoadSharedTexture", CreateSharedTexturePathFromName(textureName), textureName);
    if (!loaded) return false;
    // The prefix tells the texture from a private one of the same name: "cat" becomes
    // "SharedTexture_cat".
    loaded->name = "SharedTexture_" + textureName;
    _cachedSharedTextures[textureName] = loaded;
    texture = std::move(loaded);
    return true;
}

std::shared_ptr<engine::Sprite> FileManager::GetSprite(const std::string& textureName) {
    std::shared_ptr<engine::Texture> texture;
    if (!TryLoadTexture(textureName, texture)) {
        engine::Log::Error("No texture found with name " + textureName);
        return nullptr;
    }
    return Utils::CreateSprite(*texture);
}

// Only joins the parts and checks nothing: with the folder "/data", "cat" gives "/data/cat.png".
// The name must have passed IsValidTextureName.
std::string FileManager::CreateTexturePathFromName(const std::string& textureName) const {
    return _folderPath + "/" + textureName + ".png";
}

std::string FileManager::CreateSharedTexturePathFromName(const std::string& textureName) const {
    // value_or keeps this from throwing when no shared folder is set. The path is then of no use,
    // so the members here test _sharedFolderPath before they call.
    return _sharedFolderPath.value_or("") + "/" + textureName + ".png";
}

// Drops only the cache's references. Files and index stay, textures still held elsewhere live on,
// and the next load decodes the file again.
void FileManager::ClearCachedTextures() {
    _cachedTextures.clear();
    _cachedSharedTextures.clear();
}

}  // namespace RiloCore
