/*
 * Checks how scenes are loaded, replaced, stacked and unloaded, and in which frame each change
 * takes effect. The fixture registers small scenes whose builders create one root object, named
 * after the scene, so finding that object tells whether the scene is present. A load is only a
 * request: tests ask for it, call Step and then look at the active scene, at the objects or at the
 * events in the world's trace. Scenes needed by a single test are registered inside it, with local
 * components that act during their own creation steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using farmtest::TestWorld;
using ::testing::ElementsAre;

namespace {

class Scenes : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"Start", "Splash", "Home", "Overlay"}) {
            // The lambda keeps only the pointer, which stays valid after SetUp because the names
            // are string literals.
            SceneManager::Register(name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
        }
        // The position in this list is the build index: Start 0, Splash 1, Home 2. Overlay is left
        // out on purpose, so it can be loaded by name only and reports index -1.
        SceneManager::SetBuildList({"Start", "Splash", "Home"});
    }
    std::vector<std::string> SceneEvents() {
        std::vector<std::string> out;
        for (const auto& e : w.trace().events()) {
            const std::string ev = e["ev"].AsString("");
            if (ev == "scene_loaded") {
                // The fallback -9 differs from the -1 of an unlisted scene, so an event without an
                // index can't pass for one.
                out.push_back("loaded " + e["name"].AsString("") + " " +
                              std::to_string(e["index"].AsInt(-9)) + " " + e["mode"].AsString(""));
            } else if (ev == "scene_unloaded") {
                out.push_back("unloaded " + e["name"].AsString(""));
            }
        }
        return out;
    }
    std::vector<std::string> order;  // outlives the world, whose teardown still raises notices
    TestWorld w;
};

TEST_F(Scenes, LoadAtOnceCompletesAtTheEndOfTheFrameAndReplacesTheOldScene) {
    SceneManager::LoadScene("Start");
    // The request alone changes nothing; the nameless first scene stays active until the step
    // ends.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "");
    w.Step();
    SceneManager::LoadScene(1);
    w.Step();
    Scene* active = SceneManager::GetActiveScene();
    EXPECT_EQ(active->name(), "Splash");
    EXPECT_EQ(active->buildIndex(), 1);
    ASSERT_EQ(active->rootCount(), 1);
    EXPECT_EQ(active->GetRootGameObjects()[0]->name(), "SplashRoot");
    EXPECT_EQ(GameObject::Find("StartRoot"), nullptr);
    // The old scene is unloaded before the new one is announced. Replacing the nameless first
    // scene leaves no unload entry.
    EXPECT_THAT(SceneEvents(),
                ElementsAre("loaded Start 0 single", "unloaded Start", "loaded Splash 1 single"));
}

TEST_F(Scenes, AsyncLoadReportsProgressAndCompletesAtTheEndOfTheNextFrame) {
    struct Watcher : Component {
        std::shared_ptr<AsyncOperation> operation;
        std::vector<float> seen;
        void Update() override {
            if (operation) seen.push_back(operation->progress());
        }
    };
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    // Home replaces the current scene, so without this the watcher would be destroyed before it
    // could see the finished operation.
    DontDestroyOnLoad(watcher->gameObject());
    w.Step();
    watcher->operation = SceneManager::LoadSceneAsync("Home");
    ASSERT_TRUE(watcher->operation);
    int completions = 0;
    watcher->operation->completed.Add([&](AsyncOperation*) { ++completions; });
    EXPECT_FLOAT_EQ(watcher->operation->progress(), 0.f);
    w.Step();
    EXPECT_TRUE(watcher->operation->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
    w.Step();
    // Update runs before the load completes at the end of the frame, so it reads 0.9 in the first
    // step and 1 in the second. The step before the request adds nothing, as operation was still
    // null.
    EXPECT_THAT(watcher->seen, ElementsAre(0.9f, 1.f));
}

TEST_F(Scenes, ActivationCanBeHeldBack) {
    auto operation = SceneManager::LoadSceneAsync("Home");
    // Holds the load at 0.9 however many frames pass; once the flag is set again, a single step
    // completes it.
    operation->allowSceneActivation = false;
    w.Step(5);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    operation->allowSceneActivation = true;
    w.Step();
    EXPECT_TRUE(operation->isDone());
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyTheOverlay) {
    w.LoadScene("Home");
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    w.Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_NE(GameObject::Find("OverlayRoot"), nullptr);
    SceneManager::UnloadSceneAsync("Overlay");
    w.Step(2);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_THAT(SceneEvents(),
                ElementsAre("loaded Home 2 single", "loaded Overlay -1 additive", "unloaded Overlay"));
}

TEST_F(Scenes, SurvivorsOutliveSingleLoads) {
    w.LoadScene("Start");
    GameObject* manager = GameObject::Create("Manager");
    // Only the root is marked to survive. The child has to come along as part of its hierarchy.
    GameObject::Create("Child", manager->transform());
    DontDestroyOnLoad(manager);
    w.LoadScene("Splash");
    w.LoadScene("Home");
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
    EXPECT_NE(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(manager->scene()->name(), "DontDestroyOnLoad");
    // The holding scene named DontDestroyOnLoad isn't included in the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, NoticesArriveAfterTheCreationSteps) {
    struct Early : Component {
        std::vector<std::string>* order = nullptr;
        void Awake() override { order->push_back("awake"); }
    };
    SceneManager::Register("Noted",
                           [&](Scene&) { GameObject::Create("X")->AddComponent<Early>()->order = &order; });
    SceneManager::sceneLoaded().Add([&](Scene* s, LoadSceneMode) { order.push_back("loaded " + s->name()); });
    SceneManager::sceneUnloaded().Add([&](Scene* s) { order.push_back("unloaded " + s->name()); });
    w.LoadScene("Noted");
    w.LoadScene("Home");
    // The last load also shows that the unload notice of the old scene comes before the load
    // notice of the new one.
    EXPECT_THAT(order, ElementsAre("awake", "loaded Noted", "unloaded Noted", "loaded Home"));
}

TEST_F(Scenes, UnknownScenesAndIndicesAreRefusedWithAnError) {
    w.LoadScene("Home");
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // The build list holds indices 0 to 2, so 7 is out of range. An asynchronous request reports
    // refusal with a null operation, the direct one with false.
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    w.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Scene [Nowhere] couldn't be loaded"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "build index [7]"));
}

TEST_F(Scenes, ALoadAskedForDuringALoadWaitsForTheNextFrame) {
    SceneManager::Register("Chain", [](Scene&) {
        struct Chainer : Component {
            // Awake runs while Chain is still being loaded, so this request arrives in the middle
            // of another load. It must neither be lost nor replace Chain within the same frame.
            void Awake() override { SceneManager::LoadScene("Home"); }
        };
        GameObject::Create("C")->AddComponent<Chainer>();
    });
    SceneManager::LoadScene("Chain");
    w.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Chain");
    w.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
}

}  // namespace

namespace {

TEST_F(Scenes, AnObjectDestroyedWhileItsSceneWakesUpNeverStarts) {
    struct SelfDestroying : Component {
        std::vector<std::string>* order = nullptr;
        // Asks for destruction in the first creation step, before Start is due. A Start that ran
        // anyway would leave "started" in the list.
        void Awake() override { Destroy(gameObject()); }
        void Start() override { order->push_back("started"); }
    };
    SceneManager::Register("Doomed", [this](Scene&) {
        GameObject::Create("Copy")->AddComponent<SelfDestroying>()->order = &order;
    });
    w.LoadScene("Doomed");
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    // Two more frames give a wrongly delayed Start the chance to show itself.
    w.Step(2);
    EXPECT_TRUE(order.empty());
}

}  // namespace
