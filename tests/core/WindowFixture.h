#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Gestures.h"
#include "SoundFixture.h"
#include "TestWorld.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRuntime.h"

namespace windowtest {

// A headless app with the managers the popup layer talks to (settings, sounds) and the window
// manager itself, on its first frame, with the art of the windows mounted.
class WindowFixture : public ::testing::Test {
  protected:
    explicit WindowFixture(engine::WorldOptions options = {}) : w(options) {
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
        farmtest::HeadlessAudioClock::Install(w.world());
        engine::RegisterSpriteLoader(rasterizer);
        engine::RegisterTextAssetLoader();
        const char* source = std::getenv("FARM_SOURCE_DIR");
        if (source) engine::Resources::Mount(std::filesystem::path(source) / "assets");
        for (const char* clip : {"Window Open", "Window Close", "PopUp Show", "PopUp Hide"})
            farmtest::AddToneClip("RiloCore/Sound", clip, 0.3);
        RiloCore::GameSettings settings;
        settings.productName = "Farm";
        settings.androidIdentifier = "com.littleacorn.farm";
        RiloCore::GameExtraSettings extra;
        extra.defaultCloseWindowSound = "Window Close";
        extra.nameBackScene = BackTable();
        engine::GameObject::Create("SettingsManager")
            ->AddComponent<RiloCore::SettingsManager>(settings, extra);
        engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
        RegisterScenes();
        RiloCore::WindowTemplates::Register();
        engine::Instantiate(*RiloCore::WindowTemplates::Manager());
        manager = RiloCore::WindowManager::instance();
        w.Step();
        w.logs().Clear();
        w.trace().Clear();
    }

    // Where the back key leads from the test scenes; "Lonely" has no entry.
    static RiloCore::Name_Back_Scene BackTable() {
        return {{"Home", {"AndroidDialog", false}},
                {"GameSelection", {"Home", true}},
                {"Puzzle", {"GameSelection", false}}};
    }

    ~WindowFixture() override { RiloCore::WindowManager::OnBackButtonAction = nullptr; }

    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
    }

    // Each scene has the root "Canvas" that the scene loader looks for, whose first child is its
    // screen: a full-screen button that counts its clicks in sceneClicks.
    void RegisterScenes() {
        for (const char* name : {"Home", "GameSelection", "Puzzle", "Lonely"}) {
            engine::SceneManager::Register(name, [this, name](engine::Scene&) {
                engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
                canvas->AddComponent<engine::ui::Canvas>();
                engine::GameObject* screen =
                    engine::GameObject::CreateUI(std::string(name) + "Screen", canvas->transform());
                screen->rectTransform()->StretchToParent();
                screen->AddComponent<engine::ui::Image>();
                screen->AddComponent<engine::ui::Button>()->onClick.Add([this] { ++sceneClicks; });
            });
        }
    }

    static engine::Component* AsPopup(engine::Component* popup) { return popup; }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene()->name(); }

    // The back key: down in one frame, up in the next.
    void PressBack() {
        auto& queue = engine::ui::EventSystem::Install(w.world()).queue();
        queue.PushKeyDown(engine::ui::KeyCode::Escape);
        w.Step();
        queue.PushKeyUp(engine::ui::KeyCode::Escape);
        w.Step();
    }

    // Taps the middle of a shown object.
    void Tap(const engine::GameObject* object) {
        const auto corners = object->rectTransform()->GetWorldCorners();
        pointer.Tap((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }

    engine::GameObject* Child(const std::string& path) {
        engine::Transform* found = manager->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    // The "ev" events of the trace, by their "name".
    std::vector<std::string> Named(const char* ev) {
        std::vector<std::string> names;
        for (const engine::Json& event : w.trace().Filter(ev)) names.push_back(event["name"].AsString());
        return names;
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const engine::Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }

    // Before the world, which may still load art while it goes.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w;
    farmtest::Pointer pointer{w};
    RiloCore::WindowManager* manager = nullptr;
    int sceneClicks = 0;
};

}  // namespace windowtest
