#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Farm {

// Building blocks of the shell's screens (home, game selection, game over). Sizes and places are in
// reference units of the 2048 x 945 landscape canvas, or of the 945 x 2048 upright one; the
// orientation is read once, when a screen is built.

// Makes the object a root canvas at the shell's scale.
void SetUpShellCanvas(engine::GameObject& root, int sortingOrder);
// The size of such a canvas on the current screen, in reference units.
engine::Vector2 ShellCanvasSize();
// A root object "Canvas" set up as above: the scene loader's handle on a scene.
engine::GameObject* CreateShellCanvas(int sortingOrder = 0);
// A rectangle over the whole of its parent.
engine::GameObject* CreateFullScreen(const std::string& name, engine::Transform* parent);
// A rectangle pinned to a point of its parent (anchor and pivot alike).
engine::GameObject* CreateRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position = {});
// A picture of "Art/Shell" at its natural size, pinned like CreateRect; a missing picture is logged.
engine::GameObject* CreatePicture(const std::string& name, engine::Transform* parent, const std::string& art,
                                  engine::Vector2 anchor, engine::Vector2 position = {});
// A picture of "Art/Shell" scaled to cover the whole screen rectangle, cut evenly where it overflows.
engine::GameObject* CreateBackground(engine::Transform* screen, const std::string& art);
// The sky of the games over the whole screen rectangle, with clouds drifting left (art of
// "Art/Scenery").
void CreateSky(engine::Transform* screen);
// The farmer (template "Characters/Farmer"), his feet at the place; null, logged, without the template.
engine::GameObject* CreateFarmer(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 feet,
                                 float scale);

}  // namespace Farm
