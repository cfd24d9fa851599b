#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRuntime.h"
#include "game/FarmerCharacter.h"

namespace minigametest {

struct GameSceneOptions {
    uint64_t seed = 1;
    int width = 1920;
    int height = 1080;
    bool autoplay = false;
};

// A game's scene in a headless world with what the games run on: tweens, the UI, trigger contacts,
// the loaders, the real art and sounds (from the source tree and the build), and the long-lived
// managers made the way the app makes them. A stand-in "GameOver" scene records that the game ended.
// The scene is loaded and its first frame has run.
class GameSceneWorld {
  public:
    GameSceneWorld(const GameSceneOptions& options, const std::function<void(bool autoplay)>& registerScene,
                   const std::string& scene)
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
        engine::GameObject::Create("SettingsManager")
            ->AddComponent<RiloCore::SettingsManager>(RiloCore::SettingsAssets::LoadGameSettings(),
                                                      RiloCore::SettingsAssets::LoadExtraSettings());
        engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
        engine::GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
        engine::Instantiate(*RiloCore::WindowTemplates::Manager());
        engine::SceneManager::Register("GameOver",
                                       [](engine::Scene&) { engine::GameObject::Create("GameOverStandIn"); });
        registerScene(options.autoplay);
        w.LoadScene(scene);
        // The managers' and the controller's first frame.
        w.Step();
    }

    ~GameSceneWorld() { RiloCore::WindowManager::OnBackButtonAction = nullptr; }

    // The first component of the type in the active scene, inactive objects included.
    template <class T>
    static T* FindInScene() {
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

    bool GameOverLoaded() { return Loaded("GameOver"); }

    bool Loaded(const std::string& scene) {
        for (const engine::Json& event : w.trace().Filter("scene_loaded")) {
            if (event["name"].AsString() == scene) return true;
        }
        return false;
    }

    size_t Problems() {
        return w.logs().Count(engine::LogLevel::Error) + w.logs().Count(engine::LogLevel::Warning);
    }

    // Steps until done holds, at most seconds of game time; whether it held.
    bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
        for (double time = 0; time < seconds; time += 0.05) {
            if (done()) return true;
            w.Advance(0.05);
        }
        return done();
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

}  // namespace minigametest
