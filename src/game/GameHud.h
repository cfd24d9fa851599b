#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace RiloCore {
class OpenHomeSceneButton;
}

namespace Farm {

class GameProgressBar;
class GameProgressCharacter;

// What every game scene shows above its playfield, as BuildGameHud makes it.
struct GameHud {
    // How far in from either side the corner button reaches, with a gap: a playfield that keeps
    // out of this band at the top never sits under it.
    static constexpr float CORNER_ROOM = 36 + 120 + 24;

    GameProgressBar* progressBar = nullptr;
    GameProgressCharacter* progressCharacter = nullptr;
    RiloCore::OpenHomeSceneButton* homeButton = nullptr;
    // A full-screen catcher of pointer events, inactive; the game activates it while a stage
    // changes.
    engine::GameObject* clickBlocker = nullptr;
};

// Builds the game HUD as the last children of the scene's screen (the full-screen first child of
// its root "Canvas", so that the HUD slides with the scene), after its playfield and item panel:
// the click blocker over them, the farmer with his dark backdrop, the progress bar (top centre) and
// the home button (top left), each placed for the screen's shape. Needs the art under "Art/Shell"
// and the template "Characters/Farmer"; a missing picture is logged and leaves that part blank. A
// null screen is logged and gives an empty HUD.
GameHud BuildGameHud(engine::Transform* screen);

// Card previews show the playfield alone: while set, the home button and the progress bar of the
// HUDs built afterwards are there and work, but are not drawn.
void SetHudCornersHidden(bool hidden);
bool HudCornersHidden();

}  // namespace Farm
