#pragma once

#include "engine/core/Component.h"

namespace GameOver {

// The game-over scene, on top of the finished game: gives the back key back, cheers, counts the
// finished games and, at the second, fifth and eighth game-over of every eight, offers the
// maker's other games.
class GameOverManager : public engine::Component {
  public:
    static constexpr const char* END_SESSION_EVENT = "EndSession";
    static constexpr const char* SESSIONS_PLAYED_KEY = "sessions played";
    static constexpr double MORE_GAMES_DELAY = 0.6;

    // Stores the next count of the cycle of eight; true when this game-over offers more games.
    static bool CountSession();

  protected:
    void Start() override;

  private:
    // On iOS the native layer's screen; elsewhere the "MoreGames" window.
    static void OfferMoreGames();
};

}  // namespace GameOver
