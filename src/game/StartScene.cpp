/*
 * Describes the framework's long-lived managers as templates and hands them to a Loader, which
 * makes the real objects from them. The same loader template serves two ways in: the Start scene
 * instantiates it when that scene is built, and a run that begins elsewhere instantiates it
 * directly. Work inside a template's build function waits until that template is instantiated.
 */
#include "game/StartScene.h"

#include <functional>
#include <memory>

#include "core/AnalyticsManager.h"
#include "core/BackgroundMusic.h"
#include "core/Constants.h"
#include "core/Country_SupportedLanguages.h"
#include "core/FileManager.h"
#include "core/Loader.h"
#include "core/LocalizationManager.h"
#include "core/MoreGamesManager.h"
#include "core/NativeEventsReceiver.h"
#include "core/RiloCloudManager.h"
#include "core/ScreenLoader.h"
#include "core/SettingsAssets.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::ObjectTemplate;

std::shared_ptr<ObjectTemplate> Template(const char* name, std::function<void(GameObject&)> build) {
    return std::make_shared<ObjectTemplate>(ObjectTemplate{name, false, std::move(build)});
}

// A manager that needs nothing but its own component.
template <class Manager>
std::shared_ptr<ObjectTemplate> PlainTemplate(const char* name) {
    // The component is added without arguments, so a manager whose constructor needs data gets its
    // own Template call, as the settings and localization managers do.
    return Template(name, [](GameObject& root) { root.AddComponent<Manager>(); });
}

void BuildLoader(GameObject& root) {
    // The templates are assigned after AddComponent returns, so code the Loader runs while it is
    // being added does not see them yet.
    auto* loader = root.AddComponent<RiloCore::Loader>();
    // The assets are read when the manager is made, so a run reads them once.
    loader->settingsManager = Template("SettingsManager", [](GameObject& root) {
        // This root is the manager's own object, not the loader's. The two loads are arguments of
        // one call and may run in either order, so neither may depend on the other.
        root.AddComponent<RiloCore::SettingsManager>(RiloCore::SettingsAssets::LoadGameSettings(),
                                                     RiloCore::SettingsAssets::LoadExtraSettings());
    });
    loader->fileManager = PlainTemplate<RiloCore::FileManager>("FileManager");
    loader->backgroundMusic = PlainTemplate<RiloCore::BackgroundMusic>("BackgroundMusic");
    loader->localizationManager = Template("LocalizationManager", [](GameObject& root) {
        // The language table is likewise loaded when this manager is made, not when the loader is
        // built.
        root.AddComponent<RiloCore::LocalizationManager>(
            RiloCore::Country_SupportedLanguages::LoadFromResources());
    });
    loader->screenLoader = PlainTemplate<RiloCore::ScreenLoader>("ScreenLoader");
    loader->soundManager = PlainTemplate<RiloCore::SoundManager>("SoundManager");
    // Unlike the lambdas around it, this call runs while the loader is being built, so what it
    // needs must be ready by then.
    loader->windowManager = RiloCore::WindowTemplates::Manager();
    loader->moreGamesManger = PlainTemplate<RiloCore::MoreGamesManager>("MoreGamesManager");
    loader->nativeEventsReceiver = PlainTemplate<RiloCore::NativeEventsReceiver>("NativeEventsReceiver");
    loader->riloCloudManager = PlainTemplate<RiloCore::RiloCloud::RiloCloudManager>("RiloCloudManager");
    loader->analyticsManager = PlainTemplate<RiloCore::Analytics::AnalyticsManager>("AnalyticsManager");
}

// Holds just the name and the build function; BuildLoader runs anew for each Instantiate, so every
// loader gets its own set of templates.
const ObjectTemplate kLoader{"Loader", false, BuildLoader};

void BuildStart(engine::Scene&) {
    engine::Instantiate(kLoader);
}

}  // namespace

// Acts at once instead of waiting for a scene load, and does not check for an earlier loader, so a
// run should use either this or the Start scene.
void CreateLongLivedManagers() {
    engine::Instantiate(kLoader);
}

void RegisterStartScene() {
    // Stores the builder under the scene's name and creates nothing yet, so it has to come before
    // Start is loaded.
    engine::SceneManager::Register(RiloCore::Constants::ScenesNames::Start, BuildStart);
}

}  // namespace Farm
