#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "core/ScreenLoader.h"
#include "core/SettingsAssets.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Json.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRuntime.h"
#include "game/ChickCharacter.h"
#include "game/FarmerCharacter.h"
#include "game/Walker.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopScene.h"
#include "minigames/passbridge/PassBridgeScene.h"

namespace trooptest {

struct TroopWorldOptions {
    uint64_t seed = 1;
    int width = 1920;
    int height = 1080;
    bool autoplay = false;
};

// The games of the walking troop in a headless world with what they run on: tweens, the UI, the
// trigger pass, the real art and sounds, the long-lived managers made as the app makes them, and the
// scenes "PassBridge" and "EndGameCoop" registered. A stand-in "GameOver" records the end.
class TroopWorld {
  public:
    explicit TroopWorld(TroopWorldOptions options = {})
        : w(engine::WorldOptions{true, options.seed, options.width, options.height}) {
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
        engine::PhysicsSystem::Install(w.world());
        engine::RegisterTextAssetLoader();
        engine::RegisterSpriteLoader(rasterizer);
        engine::RegisterAudioClipLoader();
        for (const char* root : {"FARM_SOURCE_DIR", "FARM_BINARY_DIR"}) {
            if (const char* folder = std::getenv(root))
                engine::Resources::Mount(std::filesystem::path(folder) / "assets");
        }
        RiloCore::WindowTemplates::Register();
        Farm::RegisterFarmerCharacter();
        Farm::ChickCharacter::Register();
        engine::GameObject::Create("SettingsManager")
            ->AddComponent<RiloCore::SettingsManager>(RiloCore::SettingsAssets::LoadGameSettings(),
                                                      RiloCore::SettingsAssets::LoadExtraSettings());
        engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
        engine::GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
        engine::Instantiate(*RiloCore::WindowTemplates::Manager());
        engine::SceneManager::Register("GameOver",
                                       [](engine::Scene&) { engine::GameObject::Create("GameOverStandIn"); });
        PassBridge::RegisterPassBridgeScene(options.autoplay);
        EndGameCoop::RegisterEndGameCoopScene(options.autoplay);
    }

    ~TroopWorld() {
        RiloCore::WindowManager::OnBackButtonAction = nullptr;
        Farm::Walker::OnReachedLastTargetAction.Clear();
        EndGameCoop::EndGameCoopManager::WalkersAmount = 0;
    }

    // Loads the scene and runs its first frame.
    void Load(const std::string& scene) {
        w.LoadScene(scene);
        w.Step();
    }

    template <class T>
    T* Find() const {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const engine::Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }
    size_t CountClip(const std::string& clip) {
        size_t count = 0;
        for (const std::string& played : Clips()) count += played == clip;
        return count;
    }
    size_t CountSoundEvent(const std::string& name) {
        size_t count = 0;
        for (const engine::Json& event : w.trace().Filter("sound_event"))
            count += event["name"].AsString() == name;
        return count;
    }
    std::vector<int64_t> Stars() {
        std::vector<int64_t> stars;
        for (const engine::Json& event : w.trace().Filter("star")) stars.push_back(event["progress"].AsInt());
        return stars;
    }
    bool Loaded(const std::string& scene) {
        for (const engine::Json& event : w.trace().Filter("scene_loaded"))
            if (event["name"].AsString() == scene) return true;
        return false;
    }
    size_t Problems() {
        return w.logs().Count(engine::LogLevel::Error) + w.logs().Count(engine::LogLevel::Warning);
    }

    static engine::Vector2 Centre(const engine::Component& component) {
        const auto corners = component.rectTransform()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Before the world, which may still draw art while it goes.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w;
    farmtest::Pointer finger{w};
};

}  // namespace trooptest
