#pragma once

namespace Farm {

inline constexpr const char* GAME_SELECTION_SCENE = "GameSelection";

// Registers the scene "GameSelection": a carousel of one card per game, in the order of GameType,
// the farmer beside it and a home button. A card shows the preview "Videos/<GameType>" when there
// is one, else its picture "Art/Shell/card_<GameType>". Needs the art under "Art/Shell" and the
// template "Characters/Farmer".
void RegisterGameSelectionScene();

}  // namespace Farm
