#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace RiloCore {
class DragDropManagerBase;
}

namespace Farm {

class Walker;
class WalkersManager;

// Building blocks of the scenes of the games with a walking troop, in the landscape's units.

// The troop in single file: chick i (template "Characters/Chick") at (leadX - spacing * i, y +
// depths[i]), scaled, under an object "Troop" of the landscape; the leader drawn in front. Empty
// without the template (logged by it).
struct TroopShape {
    float leadX;
    float y;
    float spacing;
    float scale;
    std::vector<float> depths;  // one per chick
};
std::vector<Walker*> BuildChickTroop(engine::Transform* landscape, const TroopShape& shape);

// What a co-op game fades in over itself before it hands over: the light sky colour over the whole
// screen, transparent and inactive.
engine::GameObject* BuildHandOverCover(engine::Transform* screen);

// Ground that goes on: the art repeated side by side from left to right with its top at top, and
// below it plain colour down to deepBottom.
struct GroundShape {
    std::string art;
    engine::Vector2 artSize;
    float top;
    float left;
    float right;
    float deepBottom;
    engine::Color deep;
};
void BuildGround(engine::Transform* landscape, const GroundShape& shape);

// A path for the troop: an object "name" of the landscape whose children "name 0", "name 1", ... are
// the points to walk through, in order.
engine::Transform* BuildWalkPath(engine::Transform* landscape, const std::string& name,
                                 const std::vector<engine::Vector2>& points);

// The troop's manager on the game's manager object: the walk-in, then one path a stage, the chicks
// setting off `delayBetweenWalkers` apart and gathering about each path's last point.
WalkersManager* AddTroopManager(engine::GameObject& managerObject, const std::vector<Walker*>& walkers,
                                engine::Transform* walkIn, const std::vector<engine::Transform*>& stages,
                                float delayBetweenWalkers);

// The built-in player of a troop game: drops into the manager's zones and taps a chick now and then.
void AddTroopPlayer(RiloCore::DragDropManagerBase* drops, engine::GameObject* clickBlocker,
                    WalkersManager* walkers);

}  // namespace Farm
