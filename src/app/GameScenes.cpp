/*
 * Tells the scene manager which scenes exist and in which order the start-up scenes are numbered.
 * RegisterScenes has to run before FirstSceneName, which reads the build list set there.
 */
#include "GameScenes.h"

#include "PlaygroundScene.h"
#include "engine/core/SceneManager.h"
#include "game/GameOverScene.h"
#include "game/GameSelectionScene.h"
#include "game/HomeScene.h"
#include "game/LanguagesScene.h"
#include "game/SplashScene.h"
#include "game/StartScene.h"
#include "minigames/climbdownlogs/ClimbDownLogsScene.h"
#include "minigames/climbshapes/ClimbShapesScene.h"
#include "minigames/crops/CropsScene.h"
#include "minigames/cropstractor/CropsTractorScene.h"
#include "minigames/endgamecoop/EndGameCoopScene.h"
#include "minigames/fixhouse/FixHouseScene.h"
#include "minigames/fixtractor/FixTractorScene.h"
#include "minigames/hideandseek/HideAndSeekScene.h"
#include "minigames/matchtools/MatchToolsScene.h"
#include "minigames/passbridge/PassBridgeScene.h"
#include "minigames/puzzle/PuzzleScene.h"

namespace app {

// The autoplay choice goes to the minigame scenes only; the start, menu and game over scenes
// register without it.
void RegisterScenes(bool autoplay) {
    Farm::RegisterStartScene();
    Farm::RegisterSplashScene();
    Farm::RegisterHomeScene();
    Farm::RegisterLanguagesScene();
    Farm::RegisterGameSelectionScene();
    Farm::RegisterGameOverScene();
    Puzzle::RegisterPuzzleScene(autoplay);
    Crops::RegisterCropsScene(autoplay);
    CropsTractor::RegisterCropsTractorScene(autoplay);
    FixTractor::RegisterFixTractorScene(autoplay);
    FixHouse::RegisterFixHouseScene(autoplay);
    PassBridge::RegisterPassBridgeScene(autoplay);
    EndGameCoop::RegisterEndGameCoopScene(autoplay);
    MatchTools::RegisterMatchToolsScene(autoplay);
    ClimbShapes::RegisterClimbShapesScene(autoplay);
    HideAndSeek::RegisterHideAndSeekScene(autoplay);
    ClimbDownLogs::RegisterClimbDownLogsScene(autoplay);
    // This scene is registered under a name but left out of the build list below, so it has no
    // build index. The names in that list have to match registered ones.
    engine::SceneManager::Register("Playground", BuildPlayground);
    // The start-up chain fixes the first indices; games, overlays and the demo are loaded by name.
    engine::SceneManager::SetBuildList({"Start", "CompanySplash", "Home", "GameSelection"});
}

// Index 0 is the head of the build list, "Start", so changing the list's order changes the scene
// returned here.
std::string FirstSceneName() {
    return engine::SceneManager::NameOfBuildIndex(0);
}

}  // namespace app
