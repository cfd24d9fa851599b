#pragma once

namespace engine {
class Scene;
}

namespace app {

// The runtime's demo scene: draggable pictures, a button, texts in three scripts, a layout row, a
// filled bar, particles, an animator and a looping sound. Screenshot tests draw it.
void BuildPlayground(engine::Scene& scene);

}  // namespace app
