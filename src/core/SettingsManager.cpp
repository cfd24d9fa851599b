/*
 * Keeps the settings given at construction and, from Start, deals the extra ones out to the input
 * system and the managers. The managers pick nothing up by themselves here; each one is handed its
 * table if it exists at that moment.
 */
#include "core/SettingsManager.h"

#include "core/BackgroundMusic.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "engine/services/Log.h"
#include "engine/ui/Input.h"

namespace RiloCore {

SettingsManager::SettingsManager(GameSettings settings, GameExtraSettings extraSettings)
    : _settings(std::move(settings)), _extraSettings(std::move(extraSettings)) {}

// The settings the copy was built with go with it; the first instance keeps its own.
void SettingsManager::OnDuplicate() {
    engine::Log::Warning("SettingsManager is already awake! Destroying the copy on [" + gameObject()->name() +
                         "]");
}

void SettingsManager::Start() {
    InitExtraSettings();
}

void SettingsManager::InitExtraSettings() {
    engine::ui::Input::SetMultiTouchEnabled(_extraSettings.multiTouchEnabled);
    // A manager that does not exist yet is passed over without a log line, here and below, and
    // gets its table only if InitExtraSettings is called again.
    if (WindowManager* windows = WindowManager::instance())
        windows->AddNameBackScene(_extraSettings.nameBackScene);
    if (BackgroundMusic* music = BackgroundMusic::instance())
        music->AddAudio(_extraSettings.backgroundMusics);
    if (SoundManager* sounds = SoundManager::instance()) sounds->AddAudioEvents(_extraSettings.audioEvents);
    if (LocalizationManager* texts = LocalizationManager::instance())
        texts->InitSettings(_extraSettings.localizationSettings);
}

}  // namespace RiloCore
