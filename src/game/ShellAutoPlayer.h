#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/AutoPlayer.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Farm {

// The built-in player of the whole app (--autoplay from the first scene): it waits out the splash
// (and, once the splash has run to its end, sometimes skips it), taps play, taps the card of each
// game that exists in turn (a first tap centres a card that is off the middle), lets the game's own
// player play, pops a few balloons and goes home; again and again. Now and then it visits the
// grown-ups' area from Home first, and once the more-games window with a banner tapped. It touches only
// through pointer events.
class ShellAutoPlayer : public AutoPlayer {
  public:
    // A player that survives scene loads, made in the scene that is loading now.
    static void Create();

  protected:
    void Start() override;
    bool IsInputBlocked() const override;

  private:
    engine::Routine Play();
    engine::Routine OnSplash();
    engine::Routine OnHome();
    // As a parent would: the gate (a wrong answer now and then), the parents' section, its privacy
    // text scrolled and closed, the rating; another time the rate-us prompt.
    engine::Routine VisitGrownUps();
    engine::Routine VisitRateUs();
    // Once the more-games button has slid in: its window, a banner and the gate, then closes it.
    engine::Routine VisitMoreGames();
    engine::Routine CloseMoreGames();
    engine::Routine TryToLeave(bool answerWrong);
    engine::Routine PressBackKey();
    // Taps the right answer, read from the question, or a wrong one.
    engine::Routine AnswerGate(bool right);
    // Taps the object once it is active, within a few seconds; false when it never shows.
    engine::Routine TapWhenShown(const std::string& name, bool& tapped);
    engine::Routine WaitGone(const std::string& name);
    engine::Routine ScrollParentsTo(const std::string& buttonName);
    engine::Routine OnSelection();
    engine::Routine OnGameOver(engine::Scene& gameOver);
    engine::Routine TapCentreOf(engine::GameObject& object);
    engine::Routine WaitForSceneChange(const std::string& from);

    engine::Ref<engine::Scene> _decidedSplash;  // the splash visit whose skip is decided
    size_t _nextGame = 0;                       // in kPlayableGames
    int _homeVisits = 0;
    bool _visitedMoreGames = false;
};

}  // namespace Farm
