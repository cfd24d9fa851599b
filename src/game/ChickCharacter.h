#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Farm {

// The chick of every game, the object template "Characters/Chick": a UI root about 200 units
// square whose pivot is on the ground between its feet, with an animator (engine::Animator) that
// has the states "Empty" (standing, front view), "ChickIdle" (a look around and a flap), "ChickWalk"
// (side view, looping: bobbing, stepping feet, flapping wing), "ChickJump" (a happy jump, wings up,
// beak open) and "ChickTurn" (side, front, side again), and blinks on a layer of its own. The side
// view faces right; the child "Facing" is mirrored to face left. Its two body pictures take pointer
// hits. Call Register once the art under "Art/Characters/Chick" can be loaded.
namespace ChickCharacter {

constexpr const char* TEMPLATE = "Characters/Chick";
constexpr const char* TURN_STATE = "ChickTurn";
constexpr float SIZE = 200;

void Register();
// Makes the root a chick (another template may then add to it, as a walker's does).
void Build(engine::GameObject& root);
// A new chick under parent; null, logged, when the template is not registered.
engine::GameObject* Create(engine::Transform* parent);

}  // namespace ChickCharacter

}  // namespace Farm
