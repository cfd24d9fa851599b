#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/OpenHomeSceneButton.h"
#include "core/ScreenLoader.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace loadertest {

// Build list: 0 "Splash", 1 "Home", 2 "Select", 3 "Puzzle", 4 "Ghost" (listed, never registered).
// Each listed scene has a root "Canvas" whose first child, "<name>Screen", is its screen, with a
// width of its own so that a test can tell which width moved which screen. "Bare" is registered
// but not listed and has no canvas. The puzzle screen carries a home button.
struct TestScene {
    std::string name;
    float screenWidth;
};

inline const std::vector<TestScene>& Scenes() {
    static const std::vector<TestScene> scenes{
        {"Splash", 1200}, {"Home", 1000}, {"Select", 1400}, {"Puzzle", 1600}};
    return scenes;
}

inline float ScreenWidthOf(const std::string& scene) {
    for (const TestScene& entry : Scenes()) {
        if (entry.name == scene) return entry.screenWidth;
    }
    return 0;
}

inline void BuildScene(const TestScene& entry) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* screen = engine::GameObject::CreateUI(entry.name + "Screen", canvas->transform());
    screen->rectTransform()->sizeDelta = {entry.screenWidth, 1080};
    if (entry.name == "Puzzle") {
        engine::GameObject* home = engine::GameObject::CreateUI("HomeButton", screen->transform());
        home->AddComponent<engine::ui::Image>();
        home->AddComponent<RiloCore::OpenHomeSceneButton>();
    }
}

// A listener that goes away with the test, since the loader's events are static.
class Listening {
  public:
    Listening(engine::Event<engine::GameObject*>& event, std::function<void(engine::GameObject*)> listener)
        : event_(event), token_(event.Add(std::move(listener))) {}
    ~Listening() { event_.Remove(token_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

  private:
    engine::Event<engine::GameObject*>& event_;
    engine::Event<engine::GameObject*>::Token token_;
};

// A world with tweens, the test scenes, a screen loader, and the given scene loaded.
class LoaderWorld : public farmtest::TestWorld {
  public:
    explicit LoaderWorld(const std::string& firstScene = "Home") {
        engine::TweenSystem::Install(world());
        std::vector<std::string> buildList;
        for (const TestScene& entry : Scenes()) {
            engine::SceneManager::Register(entry.name, [entry](engine::Scene&) { BuildScene(entry); });
            buildList.push_back(entry.name);
        }
        buildList.push_back("Ghost");
        engine::SceneManager::SetBuildList(buildList);
        engine::SceneManager::Register("Bare", [](engine::Scene&) { engine::GameObject::Create("Ground"); });
        loader = engine::GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
        LoadScene(firstScene);
        logs().Clear();
        trace().Clear();
    }

    std::string activeScene() const { return engine::SceneManager::GetActiveScene()->name(); }

    // The active scene's root canvas object, found as a test would look for it.
    engine::GameObject* sceneCanvas() const {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (root->name() == "Canvas") return root;
        }
        return nullptr;
    }

    std::vector<std::string> loadedScenes() {
        std::vector<std::string> names;
        for (const engine::Json& event : trace().Filter("scene_loaded"))
            names.push_back(event["name"].AsString());
        return names;
    }

    // Steps until the loader is idle; the number of frames it took.
    int StepUntilIdle(int maxFrames = 300) {
        int frames = 0;
        while (loader->IsLoadingScreen() && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    RiloCore::ScreenLoader* loader;
};

// The first child of a canvas: its screen.
inline engine::RectTransform* ScreenUnder(const engine::ui::Canvas* canvas) {
    if (!canvas || canvas->transform()->childCount() == 0) return nullptr;
    return canvas->transform()->GetChild(0)->gameObject()->rectTransform();
}

// What the two loader events saw of one move.
struct MoveRecord {
    bool started = false;
    bool ended = false;
    int64_t startFrame = -1;
    int64_t endFrame = -1;
    std::string oldScreen, newScreen;
    float newStartX = NAN, oldEndX = NAN, newEndX = NAN;
    int oldSortingOrder = 0, newSortingOrderDuringSlide = 0;
    engine::GameObject* startObject = nullptr;
    engine::GameObject* endObject = nullptr;
};

// Runs the move to its end, watching it through the loader's events.
inline MoveRecord RecordMove(LoaderWorld& w, const std::function<void()>& move) {
    MoveRecord record;
    engine::Ref<engine::RectTransform> oldScreen, newScreen;
    Listening onStart(RiloCore::ScreenLoader::OnStartLoadingScreenCallback, [&](engine::GameObject* object) {
        oldScreen = ScreenUnder(w.loader->currentCanvas.get());
        newScreen = ScreenUnder(w.loader->nextCanvas.get());
        record.started = true;
        record.startFrame = engine::Time::frameCount();
        record.oldScreen = oldScreen->name();
        record.newScreen = newScreen->name();
        record.newStartX = newScreen->localPosition().x;
        record.oldSortingOrder = w.loader->currentCanvas->sortingOrder;
        record.newSortingOrderDuringSlide = w.loader->nextCanvas->sortingOrder;
        record.startObject = object;
    });
    Listening onEnd(RiloCore::ScreenLoader::OnEndLoadingScreenCallback, [&](engine::GameObject* object) {
        record.ended = true;
        record.endFrame = engine::Time::frameCount();
        if (oldScreen) record.oldEndX = oldScreen->localPosition().x;
        if (newScreen) record.newEndX = newScreen->localPosition().x;
        record.endObject = object;
    });
    move();
    w.StepUntilIdle();
    return record;
}

}  // namespace loadertest
