/*
 * Checks that a long-lived manager exists once: the first one made becomes the instance, and a
 * later one destroys its own object at the next step without ever taking over. The tests make
 * managers directly or from scene callbacks, step the world so that pending destruction takes
 * place, then compare the instance pointer with the manager they made. Copies are watched through
 * engine references, which turn false once the object is gone, where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "TestWorld.h"
#include "core/BackgroundMusic.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

using namespace RiloCore;
using engine::LogLevel;

namespace {

// Returns the component just added, which need not be the instance: for a later copy the two
// differ.
template <class Manager>
Manager* MakeManager(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<Manager>();
}

// The same rule for every long-lived manager; only the settings manager says so in the log.
template <class Manager>
void CheckLaterCopyGoes(size_t expectedWarnings) {
    farmtest::TestWorld w;
    farmtest::HeadlessAudioClock::Install(w.world());
    Manager* first = MakeManager<Manager>("First");
    EXPECT_EQ(Manager::instance(), first);
    // Still alive here, so the check that follows shows that the copy does not take the instance
    // even before it is destroyed.
    const engine::Ref<engine::GameObject> copy = MakeManager<Manager>("Copy")->gameObject();
    EXPECT_EQ(Manager::instance(), first);
    w.Step();
    EXPECT_FALSE(copy) << "the copy destroys its own object";
    EXPECT_EQ(Manager::instance(), first);
    EXPECT_EQ(w.logs().Count(LogLevel::Warning), expectedWarnings);
    // The expected text names SettingsManager, so a non-zero count suits that manager alone.
    if (expectedWarnings) {
        EXPECT_TRUE(w.logs().Contains(LogLevel::Warning, "SettingsManager is already awake!"));
    }
}

TEST(SingleInstance, LaterCopyDestroysItself) {
    CheckLaterCopyGoes<SettingsManager>(1);
    CheckLaterCopyGoes<SoundManager>(0);
    CheckLaterCopyGoes<BackgroundMusic>(0);
}

TEST(SingleInstance, InstanceSurvivesSceneLoadsAndSceneCopiesGo) {
    farmtest::TestWorld w;
    engine::Ref<engine::GameObject> sceneCopy;
    engine::SceneManager::Register("First", [](engine::Scene&) { MakeManager<SoundManager>("Sounds"); });
    engine::SceneManager::Register("Second", [&sceneCopy](engine::Scene&) {
        sceneCopy = MakeManager<SoundManager>("Sounds for running alone")->gameObject();
    });
    w.LoadScene("First");
    // Held as a reference so that it can still be tested after the scene load, whether or not the
    // manager lived through it.
    const engine::Ref<SoundManager> manager = SoundManager::instance();
    ASSERT_TRUE(manager);
    w.LoadScene("Second");
    w.Step();
    EXPECT_TRUE(manager) << "kept across the scene load";
    EXPECT_EQ(SoundManager::instance(), manager.get());
    EXPECT_FALSE(sceneCopy);
}

TEST(SingleInstance, InstanceIsEmptyOnceDestroyed) {
    farmtest::TestWorld w;
    SoundManager* manager = MakeManager<SoundManager>("Sounds");
    engine::Destroy(manager->gameObject());
    w.Step();
    EXPECT_EQ(SoundManager::instance(), nullptr);
    // The emptied slot must accept a new manager, not treat it as a late copy.
    SoundManager* next = MakeManager<SoundManager>("Sounds again");
    EXPECT_EQ(SoundManager::instance(), next);
}

TEST(SingleInstance, ACopyNeverActs) {
    // A copy of the settings manager carrying its own tables must not hand them out.
    farmtest::TestWorld w;
    farmtest::HeadlessAudioClock::Install(w.world());
    farmtest::AddToneClip("Sound", "Copy Clip", 0.1);
    MakeManager<SoundManager>("Sounds");
    MakeManager<SettingsManager>("Settings");
    GameExtraSettings copyTables;
    copyTables.audioEvents["CopyEvent"].simultaneousConfigs.push_back({{{"Copy Clip", 1.0f, 1.0f}}});
    engine::GameObject::Create("Settings copy")->AddComponent<SettingsManager>(GameSettings{}, copyTables);
    // Gives the copy time to start and do harm before the event is asked for; the event must still
    // be unknown.
    w.Step(2);
    SoundManager::instance()->PlayEvent("CopyEvent");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "The eventName [CopyEvent] was not found!"));
}

}  // namespace
