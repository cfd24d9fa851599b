#pragma once

namespace engine {
class World;
}

namespace engine::ui {

// Installs what the UI needs in a world: the event system (input phase) and the layout pass.
class UiRuntime {
  public:
    static void Install(World& world);
};

}  // namespace engine::ui
