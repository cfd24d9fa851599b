#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"

namespace RiloCore {
class OpenHomeSceneButton;
}

namespace Farm {

struct GameHud;

// The base of every game controller. It plays the gameplay music and the ambience while the
// scene lives, holds the scene's progress bar and progress character, and switches the home
// button off when the game is about to end.
class GameBase : public engine::Component {
  public:
    static constexpr const char* GAMEPLAY_MUSIC = "Farm Gameplay Music";
    static constexpr const char* DEFAULT_AMBIENCE = "Farm Gameplay BG";
    static constexpr float MUSIC_VOLUME = 0.7f;
    static constexpr float AMBIENT_VOLUME = 0.7f;
    static constexpr double HOME_BUTTON_HIDE_DURATION = 0.3;

    // The pause between showing the next stage and accepting input again, in seconds.
    double GetGroupTransitionDuration() const { return 0.6; }
    // Called when the last stage is complete: the child can no longer leave while the ending
    // plays (no back key, no home button).
    void HideHomeButton();

    // Scene set-up.
    void SetProgressBar(GameProgressBar* progressBar) { _progressBar = progressBar; }
    void SetProgressCharacter(GameProgressCharacter* progressCharacter) {
        _progressCharacter = progressCharacter;
    }
    void SetHomeButton(RiloCore::OpenHomeSceneButton* homeButton);
    // The three fields from a HUD built by BuildGameHud.
    void SetHud(const GameHud& hud);

    GameProgressBar* progressBar() const { return _progressBar.get(); }
    GameProgressCharacter* progressCharacter() const { return _progressCharacter.get(); }
    RiloCore::OpenHomeSceneButton* homeButton() const { return _homeButton.get(); }

  protected:
    GameBase() = default;

    // First enable: starts the music and then the ambience. Overrides call this first.
    void Start() override;
    // The ambience after the music; games override it to play another one or none.
    virtual void StartAmbientSound();
    // Stops the music and the ambience.
    void OnDestroy() override;

    // Plays the clip looping on the ambience channel at pitch 1.
    void PlayAmbientSound(const std::string& name, float volume);

    engine::Ref<GameProgressBar> _progressBar;
    engine::Ref<GameProgressCharacter> _progressCharacter;
    engine::Ref<RiloCore::OpenHomeSceneButton> _homeButton;

  private:
    void StartBackgroundSound();
    void StopBackgroundSound();

    // The scene that replaces the game's loads while the game's screen still slides away; the
    // game's sound ends then, so the next scene's first frame finds the music channel free.
    int _sceneLoadedToken = 0;
    bool _backgroundStopped = false;
};

}  // namespace Farm
