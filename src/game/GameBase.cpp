/*
 * Runs the background sound of a game scene and closes the ways out of it when the game ends.
 * Start begins the music and ambience, at once or a frame later, and they stop at whichever comes
 * first: another scene loaded in Single mode, or this component's destruction. The scene's HUD
 * parts are handed in from outside and held as references.
 */
#include "game/GameBase.h"

#include "core/OpenHomeSceneButton.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "game/Constants.h"
#include "game/GameHud.h"

namespace Farm {

void GameBase::Start() {
    // The handler may be called after this component is gone, so it holds a Ref that it can test,
    // not a bare pointer.
    engine::Ref<GameBase> self(this);
    _sceneLoadedToken =
        engine::SceneManager::sceneLoaded().Add([self](engine::Scene*, engine::LoadSceneMode mode) {
            // An additive load, such as the game-over scene, leaves the sound playing.
            if (self && mode == engine::LoadSceneMode::Single) self->StopBackgroundSound();
        });
    if (RiloCore::SoundManager::instance()) {
        StartBackgroundSound();
        return;
    }
    // A scene started on its own has no sound manager yet: make one, and play once it has
    // loaded its clips on its first frame.
    engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
    RiloCore::Utils::ExecuteNextFrame(this, [this] { StartBackgroundSound(); });
}

void GameBase::StartBackgroundSound() {
    if (auto* sound = RiloCore::SoundManager::instance())
        sound->Play(GAMEPLAY_MUSIC, MUSIC_VOLUME, 1.0f, Constants::MUSIC_CHANNEL, true);
    StartAmbientSound();
}

void GameBase::StartAmbientSound() {
    PlayAmbientSound(DEFAULT_AMBIENCE, AMBIENT_VOLUME);
}

void GameBase::PlayAmbientSound(const std::string& name, float volume) {
    if (auto* sound = RiloCore::SoundManager::instance())
        sound->Play(name, volume, 1.0f, Constants::AMBIENT_CHANNEL, true);
}

void GameBase::OnDestroy() {
    engine::SceneManager::sceneLoaded().Remove(_sceneLoadedToken);
    StopBackgroundSound();
}

void GameBase::StopBackgroundSound() {
    // OnDestroy comes here again after a scene change has already ended the sound. Without the
    // flag, that second call could stop music the next scene has started on the same channel.
    if (_backgroundStopped) return;
    _backgroundStopped = true;
    auto* sound = RiloCore::SoundManager::instance();
    if (!sound) return;
    sound->Stop(Constants::MUSIC_CHANNEL);
    // Stopping a channel that never played is an error of the sound manager.
    if (sound->IsPlaying(Constants::AMBIENT_CHANNEL)) sound->Stop(Constants::AMBIENT_CHANNEL);
}

void GameBase::HideHomeButton() {
    // Done before the button is looked at, so a scene without one still loses the back key.
    // Nothing in this class switches it on again.
    if (auto* windows = RiloCore::WindowManager::instance()) windows->IsBackButtonEnable = false;
    if (!_homeButton) return;
    // The button stays on screen for the 0.3 seconds it takes to shrink, so clicks are refused
    // first.
    _homeButton->PreventClicks();
    engine::Tween::Scale(_homeButton->gameObject(), engine::Vector3{}, HOME_BUTTON_HIDE_DURATION);
}

void GameBase::SetHomeButton(RiloCore::OpenHomeSceneButton* homeButton) {
    _homeButton = homeButton;
}

void GameBase::SetHud(const GameHud& hud) {
    _progressBar = hud.progressBar;
    _progressCharacter = hud.progressCharacter;
    _homeButton = hud.homeButton;
}

}  // namespace Farm
