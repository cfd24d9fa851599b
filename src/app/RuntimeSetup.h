#pragma once

namespace engine {
class SvgRasterizer;
class World;
}  // namespace engine

namespace app {

// What every run of the game needs in its world: the tween, UI and trigger systems, the resource
// loaders and the asset folders, and the registered scenes.
void InstallGameRuntime(engine::World& world, engine::SvgRasterizer& rasterizer, bool autoplay = false);

}  // namespace app
