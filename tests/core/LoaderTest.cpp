/*
 * Loads small scenes that hold a loader and checks which managers it makes, in what order, and
 * which scene it goes on to. The templates handed to the loader append their names to `made` when
 * instantiated, while scene loads are read from the world's trace. Managers are made while the
 * scene loads, but start-up objects and the move to the next scene wait for a frame, so tests
 * check once before the first Step and again after it. Settings such as the platform or a missing
 * template must therefore be chosen before LoadScene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/AnalyticsManager.h"
#include "core/BackgroundMusic.h"
#include "core/FileManager.h"
#include "core/Loader.h"
#include "core/LocalizationManager.h"
#include "core/MoreGamesManager.h"
#include "core/NativeEventsReceiver.h"
#include "core/RiloCloudManager.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"

using namespace RiloCore;
using engine::GameObject;
using engine::LogLevel;
using engine::ObjectTemplate;
using engine::SceneManager;

namespace {

// The order counts, since these names are compared element by element with `made`. MANAGERS is
// built from copies of this list and CLOUD_MANAGERS during static initialization, which runs from
// top to bottom, so it has to stay below both.
const std::vector<std::string> FRAMEWORK_MANAGERS{"SettingsManager",     "FileManager",  "BackgroundMusic",
                                                  "LocalizationManager", "ScreenLoader", "SoundManager",
                                                  "WindowManager"};
// After the platform's own managers.
const std::vector<std::string> CLOUD_MANAGERS{"RiloCloudManager", "AnalyticsManager"};

// Takes the first list by value, so the shared constants are not changed by the insertion.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// On Android, the default platform.
const std::vector<std::string> MANAGERS =
    Joined(Joined(FRAMEWORK_MANAGERS, {"MoreGamesManager"}), CLOUD_MANAGERS);

// A run with the build list "Start", "CompanySplash", "Home". Start and Home each hold a loader
// whose templates write down, in `made`, which of them were instantiated.
class LoaderTest : public ::testing::Test {
  protected:
    // Platform and frame rate are process-wide, and the loader changes the frame rate, so both are
    // saved before the body touches anything and put back by the destructor.
    LoaderTest()
        : platform_(engine::Application::platform()), frameRate_(engine::Application::targetFrameRate()) {
        engine::PlayerPrefs::Use(&prefs_);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::ui::EventSystem::Install(w.world());
        // The default language's (empty) texts, so that the localization manager starts quietly.
        engine::Resources::Add<engine::TextAsset>(
            "RiloCore/Localization/t_en",
            std::make_shared<engine::TextAsset>(engine::TextAsset{"t_en", R"({"items": []})"}));
        // The builder runs at each load of the scene, not here, so it sees the values the
        // fixture's fields have at that moment.
        SceneManager::Register("Start", [this](engine::Scene&) { MakeLoader(); });
        SceneManager::Register("CompanySplash", [](engine::Scene&) { GameObject::Create("Splash"); });
        SceneManager::Register("Home", [this](engine::Scene&) { MakeLoader(); });
        // "Start" has to come first: the loader moves on only from the first scene of this list.
        SceneManager::SetBuildList({"Start", "CompanySplash", "Home"});
    }
    ~LoaderTest() override {
        engine::PlayerPrefs::Use(nullptr);
        engine::Application::SetPlatform(platform_);
        engine::Application::SetTargetFrameRate(frameRate_);
    }

    // Makes a template that notes its name and then adds a Manager to the new object. The
    // arguments are captured by copy because the template is used after this call has returned.
    template <class Manager, class... Args>
    std::shared_ptr<ObjectTemplate> Recorded(const std::string& name, Args... args) {
        return std::make_shared<ObjectTemplate>(
            ObjectTemplate{name, false, [this, name, args...](GameObject& root) {
                               made.push_back(name);
                               root.AddComponent<Manager>(args...);
                           }});
    }

    // Like Recorded, but the object gets no component; only its name and its place in the order
    // matter.
    std::shared_ptr<ObjectTemplate> StartUpObject(const std::string& name) {
        return std::make_shared<ObjectTemplate>(
            ObjectTemplate{name, false, [this, name](GameObject&) { made.push_back(name); }});
    }

    // Offers a template for each manager on every platform, so that leaving one out is the
    // loader's own choice. Nothing is added to `made` here, only when the loader instantiates a
    // template.
    void MakeLoader() {
        auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
        loader->settingsManager = Recorded<SettingsManager>("SettingsManager", GameSettings{}, extraSettings);
        loader->fileManager = Recorded<FileManager>("FileManager");
        loader->backgroundMusic = Recorded<BackgroundMusic>("BackgroundMusic");
        loader->localizationManager = Recorded<LocalizationManager>("LocalizationManager", Countries());
        loader->screenLoader = Recorded<ScreenLoader>("ScreenLoader");
        if (withSoundManagerTemplate) loader->soundManager = Recorded<SoundManager>("SoundManager");
        loader->windowManager = Recorded<WindowManager>("WindowManager");
        loader->moreGamesManger = Recorded<RiloCore::MoreGamesManager>("MoreGamesManager");
        // Named differently from the final object on purpose, so that the platform test can see
        // the loader rename it.
        loader->nativeEventsReceiver = Recorded<NativeEventsReceiver>("Receiver");
        loader->riloCloudManager = Recorded<RiloCloud::RiloCloudManager>("RiloCloudManager");
        loader->analyticsManager = Recorded<Analytics::AnalyticsManager>("AnalyticsManager");
    }

    static Country_SupportedLanguages Countries() {
        SupportedLanguage english;
        english.systemLanguage = SystemLanguage::English;
        english.languageKey = "t_en";
        return {{{{"United States", "", {"US"}}, {{english}}}}};
    }

    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const engine::Json& event : w.trace().Filter("scene_loaded"))
            names.push_back(event["name"].AsString());
        return names;
    }

    std::string ActiveScene() const { return SceneManager::GetActiveScene()->name(); }

    farmtest::TestWorld w;
    // Copied into the settings manager's template by MakeLoader, so changes made after LoadScene
    // have no effect on that loader.
    GameExtraSettings extraSettings;
    bool withSoundManagerTemplate = true;
    std::vector<std::string> made;

  private:
    engine::PrefsStore prefs_;
    engine::RuntimePlatform platform_;
    int frameRate_;
};

TEST_F(LoaderTest, TheFirstSceneMakesEveryManagerInOrderAndMovesOn) {
    w.LoadScene("Start");
    EXPECT_EQ(made, MANAGERS) << "all at once, when the loader is created";
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_EQ(ActiveScene(), "Start");

    w.Step();
    EXPECT_EQ(ActiveScene(), "CompanySplash");
    // One frame was enough to leave "Start"; five more show that the chain stops at the splash and
    // does not run on to "Home".
    w.Step(5);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Start", "CompanySplash"}));
    EXPECT_EQ(made, MANAGERS) << "an empty start-up list makes nothing more";
    EXPECT_EQ(GameObject::Find("Loader"), nullptr) << "the loader goes with its scene";
    // These are looked up after their scene has gone, so the check also proves that they outlived
    // it.
    for (engine::Component* manager : std::vector<engine::Component*>{
             SettingsManager::instance(), FileManager::instance(), BackgroundMusic::instance(),
             LocalizationManager::instance(), ScreenLoader::instance(), SoundManager::instance(),
             WindowManager::instance(), RiloCloud::RiloCloudManager::Instance(),
             Analytics::AnalyticsManager::Instance()}) {
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->gameObject()->scene()->name(), "DontDestroyOnLoad") << manager->name();
    }
    // The message is evaluated only when the check fails, and then the log has at least one line
    // for front() to return.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u) << w.logs().lines().front().text;
}

TEST_F(LoaderTest, ReturningToTheFirstSceneMakesNoCopiesAndLoadsTheSplashOnce) {
    w.LoadScene("Start");
    // Lets the first visit finish its move to the splash, so that the names and scene loads
    // recorded after the clearing belong to the second visit alone.
    w.Step(3);
    SettingsManager* settings = SettingsManager::instance();
    SoundManager* sounds = SoundManager::instance();
    made.clear();
    w.trace().Clear();

    w.LoadScene("Start");
    w.Step(5);
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(SettingsManager::instance(), settings);
    EXPECT_EQ(SoundManager::instance(), sounds);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Start", "CompanySplash"}));
    EXPECT_EQ(ActiveScene(), "CompanySplash");
    // The log was not cleared between the visits, so this covers both of them.
    EXPECT_EQ(w.logs().Count(LogLevel::Warning), 0u) << "no settings manager was even made twice";
}

// A scene run on its own may carry a loader: it makes the managers it misses but starts no chain.
TEST_F(LoaderTest, ALoaderOutsideTheFirstSceneLoadsNoOtherScene) {
    w.LoadScene("Home");
    // From the first scene a move takes one frame, so five are enough to show that none comes.
    w.Step(5);
    EXPECT_EQ(made, MANAGERS);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(LoadedScenes(), std::vector<std::string>{"Home"});
}

TEST_F(LoaderTest, StartUpObjectsAreMadeOnTheFirstFrameInListOrder) {
    // The null entry in the middle must be skipped without ending the list: "Clock" is still
    // expected after it.
    extraSettings.dontDestroyOnLoad = {StartUpObject("Curtain"), nullptr, StartUpObject("Clock")};
    w.LoadScene("Start");
    // Before the first frame only the managers exist; the start-up objects follow with the Step
    // below.
    EXPECT_EQ(made, MANAGERS);
    w.Step();
    std::vector<std::string> expected = MANAGERS;
    expected.insert(expected.end(), {"Curtain", "Clock"});
    EXPECT_EQ(made, expected);
}

// A platform and whether the loader should make the native events receiver and the more-games
// manager there.
struct PlatformCase {
    engine::RuntimePlatform platform;
    bool receiver;
    bool moreGames;
};

class LoaderOnPlatform : public LoaderTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(LoaderOnPlatform, MakesTheCatalogueOnAndroidAndTheNativeEventsReceiverOnIOSUnderItsOwnName) {
    // Replaces the Android setting of the fixture's constructor, and has to come before the load,
    // which is when the loader picks its managers.
    engine::Application::SetPlatform(GetParam().platform);
    w.LoadScene("Start");
    std::vector<std::string> expected = FRAMEWORK_MANAGERS;
    // Both optional managers belong between the framework's managers and the cloud ones. No case
    // below expects both, so their order relative to each other is not tested.
    if (GetParam().moreGames) expected.push_back("MoreGamesManager");
    if (GetParam().receiver) expected.push_back("Receiver");
    EXPECT_EQ(made, Joined(expected, CLOUD_MANAGERS));
    ASSERT_EQ(NativeEventsReceiver::instance() != nullptr, GetParam().receiver);
    if (GetParam().receiver) {
        // `made` holds the template's name "Receiver", while the object must carry this one,
        // because the message below is addressed to the object by name.
        EXPECT_EQ(NativeEventsReceiver::instance()->gameObject()->name(), "NativeEventsReceiver");
        EXPECT_TRUE(NativeEventsReceiver::SendNativeMessage("NativeEventsReceiver", "OnSync", "hello"));
    }
}

// With seven framework and two cloud managers, the editor case expects nine names and the other
// two expect ten.
INSTANTIATE_TEST_SUITE_P(Platforms, LoaderOnPlatform,
                         ::testing::Values(PlatformCase{engine::RuntimePlatform::Android, false, true},
                                           PlatformCase{engine::RuntimePlatform::LinuxEditor, false, false},
                                           PlatformCase{engine::RuntimePlatform::IPhonePlayer, true, false}));

TEST_F(LoaderTest, AMissingTemplateIsLoggedAndTheOthersAreStillMade) {
    // Has to be set before the load, because MakeLoader reads it when the scene is built and then
    // leaves the template null.
    withSoundManagerTemplate = false;
    w.LoadScene("Start");
    EXPECT_EQ(made, (std::vector<std::string>{"SettingsManager", "FileManager", "BackgroundMusic",
                                              "LocalizationManager", "ScreenLoader", "WindowManager",
                                              "MoreGamesManager", "RiloCloudManager", "AnalyticsManager"}));
    EXPECT_EQ(SoundManager::instance(), nullptr);
    // Exactly one error: the gap is reported once and causes no further errors in the managers
    // made after it.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Loader has no template for [SoundManager]"));
    // The missing manager does not hold up the move to the next scene either.
    w.Step();
    EXPECT_EQ(ActiveScene(), "CompanySplash");
}

}  // namespace
