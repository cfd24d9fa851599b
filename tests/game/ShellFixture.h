#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "core/AudioSimultaneousConfigCollection.h"
#include "core/ScreenLoader.h"
#include "core/SoundFixture.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/media/VideoClipLoader.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Json.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRuntime.h"
#include "game/FarmerCharacter.h"
#include "game/GameOverScene.h"
#include "game/GameSelectionScene.h"
#include "game/HomeScene.h"

namespace shelltest {

// A stand-in for a game scene: the root "Canvas" that the scene loader looks for, with its screen.
inline void BuildStandInGame(engine::Scene& scene) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject::CreateUI(scene.name() + "Screen", canvas->transform())
        ->rectTransform()
        ->StretchToParent();
}

// A headless app with the shell's scenes, the art of the source tree, a sound manager that knows
// every clip and event the shell plays, and the scene loader. Build list: 0 "Start", 1
// "CompanySplash" (both listed only), 2 "Home", 3 "GameSelection"; "Puzzle" and "MatchTools" are
// stand-in games.
class ShellFixture : public ::testing::Test {
  protected:
    explicit ShellFixture(engine::WorldOptions options = {}) : w(options) {
        engine::Screen::SetSize(options.screenWidth, options.screenHeight);
        engine::PlayerPrefs::Use(nullptr);
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
        farmtest::HeadlessAudioClock::Install(w.world());
        engine::RegisterSpriteLoader(rasterizer);
        engine::RegisterVideoClipLoader();
        if (const char* source = std::getenv("FARM_SOURCE_DIR"))
            engine::Resources::Mount(std::filesystem::path(source) / "assets");
        Farm::RegisterFarmerCharacter();
        AddSounds();
        Farm::RegisterHomeScene();
        Farm::RegisterGameSelectionScene();
        Farm::RegisterGameOverScene();
        for (const char* game : {"Puzzle", "MatchTools"})
            engine::SceneManager::Register(game, BuildStandInGame);
        engine::SceneManager::SetBuildList({"Start", "CompanySplash", "Home", Farm::GAME_SELECTION_SCENE});
        loader = engine::GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
        w.Step();
        w.logs().Clear();
        w.trace().Clear();
    }

    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
    }

    // Every clip is a tone; the farmer's events have one variant each.
    static void AddSounds() {
        for (const char* clip : {"Select Scene", "Swipe Left", "Swipe Right"})
            farmtest::AddToneClip("RiloCore/Sound", clip, 0.3);
        for (const char* clip : {"johnny_Hello", "JohnnyLetsStart Opt 1", "EndSession Opt 1", "johnny_Woho",
                                 "Baloon Opt 2", "NegativeFeedback Opt 1"})
            farmtest::AddToneClip("Sound", clip, 0.5);
        farmtest::AddToneClip("Sound", "Farm Main Screen Music", 30);
        auto* sound = engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
        RiloCore::Name_AudioEvent events;
        for (const char* name : {"JohnnyLetsStart", "EndSession", "NegativeFeedback"}) {
            RiloCore::AudioSimultaneousConfigCollection event;
            event.simultaneousConfigs.push_back({{{std::string(name) + " Opt 1", 1.0f, 1.0f}}});
            events.emplace(name, event);
        }
        sound->AddAudioEvents(events);
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene()->name(); }

    // The clips played since the last clear, in order.
    std::vector<std::string> Clips() {
        std::vector<std::string> names;
        for (const engine::Json& event : w.trace().Filter("sound")) names.push_back(event["clip"].AsString());
        return names;
    }

    // The first active object of that name, in the loaded scenes.
    static engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }

    // Where an object's rectangle is on the screen (world space is screen pixels).
    static engine::Rect ScreenRect(const engine::GameObject* object) {
        const auto corners = object->rectTransform()->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    void TapOn(const engine::GameObject* object) {
        const engine::Rect rect = ScreenRect(object);
        pointer.Tap(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    // Steps until the loader is idle.
    void StepUntilIdle() {
        for (int frame = 0; loader->IsLoadingScreen() && frame < 300; ++frame) w.Step();
    }

    // Before the world, which may still draw on it while it goes.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w;
    farmtest::Pointer pointer{w};
    RiloCore::ScreenLoader* loader = nullptr;
};

}  // namespace shelltest
