#pragma once

#include <string>

#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "game/ChickCharacter.h"
#include "game/Walker.h"
#include "minigames/GameSceneWorld.h"
#include "minigames/climbshapes/ClimbShapesScene.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopScene.h"
#include "minigames/passbridge/PassBridgeScene.h"

namespace trooptest {

using TroopWorldOptions = minigametest::GameSceneOptions;

// A game of the walking troop in a headless world with what the games run on (see GameSceneWorld),
// with "PassBridge", "ClimbShapes" and "EndGameCoop" registered and the co-op scene told how many animals
// come (0: it runs alone). The scene is loaded and its first frame has run.
class TroopWorld : public minigametest::GameSceneWorld {
  public:
    explicit TroopWorld(const std::string& scene, TroopWorldOptions options = {}, int walkersAmount = 0)
        : GameSceneWorld(options, RegisterScenes(walkersAmount), scene) {}

    ~TroopWorld() {
        Farm::Walker::OnReachedLastTargetAction.Clear();
        EndGameCoop::EndGameCoopManager::WalkersAmount = 0;
    }

  private:
    static std::function<void(bool)> RegisterScenes(int walkersAmount) {
        return [walkersAmount](bool autoplay) {
            Farm::ChickCharacter::Register();
            PassBridge::RegisterPassBridgeScene(autoplay);
            ClimbShapes::RegisterClimbShapesScene(autoplay);
            EndGameCoop::RegisterEndGameCoopScene(autoplay);
            EndGameCoop::EndGameCoopManager::WalkersAmount = walkersAmount;
        };
    }
};

}  // namespace trooptest
