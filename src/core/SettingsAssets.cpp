/*
 * Builds the two settings objects from JSON text resources. ReadInto parses a resource and fills a
 * record through its Fields method, where the record has one. The game settings are filled
 * directly, except that the store is matched by name; the extra settings first land in
 * ExtraSettingsFile, whose resource paths are then loaded and replaced by the assets themselves.
 */
#include "core/SettingsAssets.h"

#include <optional>

#include "core/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

using AndroidStoreType = GameSettings::AndroidStoreType;

// The extra settings as the file holds them, before the paths are resolved.
struct MusicEntry {
    std::string audioClip;  // a clip's resource path
    float volume = 1.0f;
    float pitch = 1.0f;

    // Pairs each JSON member name with its field. The names are the file format: renaming one here
    // makes existing files lose that setting.
    template <class V>
    void Fields(V& v) {
        v("audioClip", audioClip);
        v("volume", volume);
        v("pitch", pitch);
    }
};

struct ExtraSettingsFile {
    std::string defaultCloseWindowSound;
    Name_Back_Scene nameBackScene;
    std::map<std::string, MusicEntry> backgroundMusics;
    std::string audioEvents;                     // the event table's resource path
    std::vector<std::string> dontDestroyOnLoad;  // template resource paths
    GameLocalizationSettings localizationSettings;
    // Stays true when the asset can't be read, as ReadInto then leaves the record untouched.
    bool multiTouchEnabled = true;
    Analytics::SceneMap sceneMap;

    template <class V>
    void Fields(V& v) {
        v("defaultCloseWindowSound", defaultCloseWindowSound);
        v("nameBackScene", nameBackScene);
        v("backgroundMusics", backgroundMusics);
        v("audioEvents", audioEvents);
        v("dontDestroyOnLoad", dontDestroyOnLoad);
        v("localizationSettings", localizationSettings);
        v("multiTouchEnabled", multiTouchEnabled);
        v("sceneMap", sceneMap);
    }
};

// The parsed text resource, or nothing once the reason has been logged.
std::optional<engine::Json> ReadJson(std::string_view path) {
    const auto text = Utils::LoadFromResources<engine::TextAsset>(path);
    if (!text) return std::nullopt;
    std::string error;
    auto json = engine::Json::Parse(text->text, &error);
    if (!json) engine::Log::Error("Settings [" + std::string(path) + "] can't be read: " + error);
    return json;
}

// Fills the record from the resource; a field of the wrong kind is logged and left empty (0, false, "").
template <class T>
std::optional<engine::Json> ReadInto(std::string_view path, T& record) {
    auto json = ReadJson(path);
    std::string error;
    if (json && !engine::FromJson(*json, record, &error)) {
        engine::Log::Error("Settings [" + std::string(path) + "] can't be read: " + error);
    }
    // The document is returned even when a field failed, so that the caller can still look up
    // members itself, as LoadGameSettings does for the store.
    return json;
}

// The match is exact, including case: "googleplay" gives nothing.
std::optional<AndroidStoreType> StoreNamed(const std::string& name) {
    if (name == "GooglePlay") return AndroidStoreType::GooglePlay;
    if (name == "AmazonAppStore") return AndroidStoreType::AmazonAppStore;
    if (name == "HUAWEIAppGallery") return AndroidStoreType::HUAWEIAppGallery;
    return std::nullopt;
}

}  // namespace

GameSettings SettingsAssets::LoadGameSettings(std::string_view path) {
    GameSettings settings;
    const auto json = ReadInto(path, settings);
    // The store is written as a name in the file, so it is looked up in the document and converted
    // here. Without the member no name is checked and nothing is logged.
    const engine::Json* store = json ? json->Find("androidStore") : nullptr;
    if (!store) return settings;
    if (const auto named = StoreNamed(store->AsString())) {
        settings.androidStore = *named;
    } else {
        // An unknown name leaves androidStore as it was after ReadInto.
        engine::Log::Error("Settings [" + std::string(path) + "] name an unknown androidStore " +
                           store->Dump());
    }
    return settings;
}

GameExtraSettings SettingsAssets::LoadExtraSettings(std::string_view path) {
    ExtraSettingsFile file;
    ReadInto(path, file);

    GameExtraSettings settings;
    settings.defaultCloseWindowSound = file.defaultCloseWindowSound;
    settings.nameBackScene = file.nameBackScene;
    for (const auto& [scene, music] : file.backgroundMusics) {
        // A scene whose clip does not load gets no entry at all, so the table holds no null clips.
        if (auto clip = Utils::LoadFromResources<engine::AudioClip>(music.audioClip)) {
            settings.backgroundMusics[scene] = {std::move(clip), music.volume, music.pitch};
        }
    }
    // The event table is a resource of its own and is read straight into the result. An empty path
    // means the app has none, which is no error.
    if (!file.audioEvents.empty()) ReadInto(file.audioEvents, settings.audioEvents);
    for (const auto& templatePath : file.dontDestroyOnLoad) {
        // Templates keep the file's order, but one that does not load leaves no gap: if the second
        // of three fails, the third moves up to index 1.
        if (auto objectTemplate = Utils::LoadFromResources<engine::ObjectTemplate>(templatePath)) {
            settings.dontDestroyOnLoad.push_back(std::move(objectTemplate));
        }
    }
    settings.localizationSettings = file.localizationSettings;
    settings.multiTouchEnabled = file.multiTouchEnabled;
    settings.sceneMap = file.sceneMap;
    return settings;
}

}  // namespace RiloCore
