/*
 * Brings the app up in two stages. Awake sets the frame rate and screen sleep, then creates the
 * managers one after another; Start, which runs later, creates the extra objects listed in the
 * settings and moves on from the first scene. The order of the creation calls is a dependency
 * order and has to be kept when a manager is added.
 */
#include "core/Loader.h"

#include "core/AnalyticsManager.h"
#include "core/BackgroundMusic.h"
#include "core/FileManager.h"
#include "core/LocalizationManager.h"
#include "core/MoreGamesManager.h"
#include "core/NativeEventsReceiver.h"
#include "core/RiloCloudManager.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/TypeName.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {
constexpr int FIRST_SCENE = 0;
constexpr int NEXT_SCENE = 1;
}  // namespace

template <class Manager>
engine::GameObject* Loader::CreateIfMissing(const std::shared_ptr<engine::ObjectTemplate>& managerTemplate) {
    // The manager's own instance() decides, not a flag in the loader, so a second loader sees the
    // managers made by the first. Null therefore doesn't mean failure: it is also the result when
    // nothing had to be made.
    if (Manager::instance()) return nullptr;
    if (!managerTemplate) {
        engine::Log::Error("Loader has no template for [" + TypeName<Manager>() + "]");
        return nullptr;
    }
    return engine::Instantiate(*managerTemplate);
}

void Loader::Awake() {
    engine::Application::SetTargetFrameRate(FRAME_RATE);
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);

    // Each manager's creation step runs at once, so a later one may use the earlier ones.
    CreateIfMissing<SettingsManager>(settingsManager);
    CreateIfMissing<FileManager>(fileManager);
    CreateIfMissing<BackgroundMusic>(backgroundMusic);
    // Its creation step already loads the texts, so the managers made after it can read them while
    // they are being created.
    CreateIfMissing<LocalizationManager>(localizationManager);
    CreateIfMissing<ScreenLoader>(screenLoader);
    CreateIfMissing<SoundManager>(soundManager);
    CreateIfMissing<WindowManager>(windowManager);
    if (Utils::IsAndroid()) CreateIfMissing<MoreGamesManager>(moreGamesManger);
    // The returned object is non-null only when it was created just now, so a receiver that
    // already exists isn't renamed.
    if (Utils::IsIOS()) {
        // The native layer addresses its messages by this name.
        if (engine::GameObject* receiver = CreateIfMissing<NativeEventsReceiver>(nativeEventsReceiver))
            receiver->SetName(NativeEventsReceiver::OBJECT_NAME);
    }
    CreateIfMissing<RiloCloud::RiloCloudManager>(riloCloudManager);
    CreateIfMissing<Analytics::AnalyticsManager>(analyticsManager);
}

void Loader::Start() {
    if (const SettingsManager* settings = SettingsManager::instance()) {
        // The list comes from the settings manager, which Awake has made by now; without one, no
        // extra objects are created. Empty entries are skipped.
        for (const auto& objectTemplate : settings->ExtraSettings().dontDestroyOnLoad) {
            if (objectTemplate) engine::Instantiate(*objectTemplate);
        }
    }
    // A copy of the loader in a later scene must not start the chain again.
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Only build index 0 continues to index 1; in another active scene the loader leaves the scene
    // alone.
    if (active && active->buildIndex() == FIRST_SCENE) engine::SceneManager::LoadScene(NEXT_SCENE);
}

}  // namespace RiloCore
