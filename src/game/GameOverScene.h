#pragma once

namespace Farm {

// Above the finished game's canvas, below the popup layer.
inline constexpr int GAME_OVER_SORTING_ORDER = 10;

// Registers the scene "GameOver", loaded on top of a finished game: bunting and confetti, the
// farmer's thumbs-up, balloons to pop, and a home button. Needs the art under "Art/Shell" and the
// template "Characters/Farmer".
void RegisterGameOverScene();

}  // namespace Farm
