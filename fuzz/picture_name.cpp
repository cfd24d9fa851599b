// The picture-name check: a name taken is 1 to 128 of [A-Za-z0-9_-] and its file lies right in the
// data folder; a name refused is neither looked for nor written, and leaves index and folder alone.
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "FuzzSupport.h"
#include "core/FileManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

namespace fs = std::filesystem;
using RiloCore::FileManager;

namespace {

// Set once at start-up and shared by every input, so a refused name must leave both the folder and
// the index empty for the next one.
fs::path folder;
FileManager* files = nullptr;

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values other
    // than EOF.
    for (const unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    // Static, because later inputs still reach the store through PlayerPrefs after this function
    // returns.
    static engine::PrefsStore prefs;
    engine::PlayerPrefs::Use(&prefs);
    folder = farmfuzz::FreshFolder();
    engine::DataFolder::Set(folder);
    // The preferences and the data folder are set before the manager is created, and the step lets
    // it start before the first input.
    files = engine::GameObject::Create("FileManager")->AddComponent<FileManager>();
    engine::World::current().StepFixed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name(farmfuzz::AsText(data, size));
    const bool accepted = FileManager::IsValidTextureName(name);
    if (accepted != IsPlainName(name)) std::abort();
    if (accepted) {
        // Normalizing folds any ".." in the path, so a name that climbed out of the folder would
        // show another parent.
        const fs::path path = fs::path(files->CreateTexturePathFromName(name)).lexically_normal();
        if (path.parent_path() != folder.lexically_normal() || path.filename() != name + ".png") std::abort();
        return 0;
    }
    const engine::Texture picture{"picture", std::make_shared<engine::Image>(1, 1)};
    std::shared_ptr<engine::Texture> loaded;
    // Each call has to return false; the first true one ends the chain and aborts.
    if (files->TextureExists(name) || files->SaveTexture(name, picture) ||
        files->TryLoadTexture(name, loaded) || files->DeleteTexture(name))
        std::abort();
    if (!files->GetFilesList().empty() || !fs::is_empty(folder)) std::abort();
    return 0;
}
