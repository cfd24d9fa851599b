// The picture cache's index under "RiloCore_FilesList": whatever it holds, the manager starts
// without throwing, keeps only names the check takes, and with an empty folder drops each of them
// once it is asked for, leaving an index that reads back empty.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/FileManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/services/JsonRecord.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

using RiloCore::FileManager;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    static engine::PrefsStore prefs;  // in memory only: never saved
    engine::PlayerPrefs::Use(&prefs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::DataFolder::Set(farmfuzz::FreshFolder());
    engine::PlayerPrefs::SetString(FileManager::PLAYERPREFS_KEY, farmfuzz::AsText(data, size));
    engine::World& world = engine::World::current();
    auto* object = engine::GameObject::Create("FileManager");
    FileManager* files = nullptr;
    try {
        files = object->AddComponent<FileManager>();
        world.StepFixed();
    } catch (...) {
        std::abort();  // a bad index is logged and set aside, never thrown
    }
    if (!files->IsReady()) std::abort();
    const std::vector<std::string> kept = files->GetFilesList();
    for (const std::string& name : kept)
        if (!FileManager::IsValidTextureName(name)) std::abort();
    for (const std::string& name : kept)
        if (files->TextureExists(name)) std::abort();  // nothing is on disk
    if (!files->GetFilesList().empty()) std::abort();
    if (!kept.empty()) {
        RiloCore::NameList stored;
        if (!engine::FromJsonText(engine::PlayerPrefs::GetString(FileManager::PLAYERPREFS_KEY), stored) ||
            !stored.list.empty())
            std::abort();
    }
    engine::Destroy(object);
    world.StepFixed();
    if (FileManager::instance()) std::abort();
    return 0;
}
