#pragma once

#include "game/StagedDropGame.h"

namespace Puzzle {

class PuzzleDragDropManager;

// The Puzzle game's controller: a board a stage, with music and no ambience.
class PuzzleManager : public Farm::StagedDropGame {
  public:
    // From the last completed board to the game-over scene.
    static constexpr double GAME_OVER_DELAY = 2.5;

    PuzzleDragDropManager* dragDropManager() const;

  protected:
    double GameOverDelay() const override { return GAME_OVER_DELAY; }
    void StartAmbientSound() override {}
};

}  // namespace Puzzle
