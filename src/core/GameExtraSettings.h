#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AudioSimultaneousConfigCollection.h"
#include "core/BackSceneLoadConfig.h"
#include "core/BackgroundMusicConfig.h"
#include "core/GameLocalizationSettings.h"
#include "core/SceneMap.h"

namespace engine {
struct ObjectTemplate;
}

namespace RiloCore {

// The per-app tables.
struct GameExtraSettings {
    // Played when a window closes that names no sound of its own.
    std::string defaultCloseWindowSound;
    Name_Back_Scene nameBackScene;
    Name_Audio backgroundMusics;
    Name_AudioEvent audioEvents;
    // Instantiated once at start, in list order.
    std::vector<std::shared_ptr<engine::ObjectTemplate>> dontDestroyOnLoad;
    GameLocalizationSettings localizationSettings;
    bool multiTouchEnabled = true;
    // The screen class of each scene, for analytics.
    Analytics::SceneMap sceneMap;
};

}  // namespace RiloCore
