#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace EndGameCoop {

// The chicks hidden about the farm: one pops up, happy, for each animal of the troop that arrives,
// until none is left.
class EndGameCoopPeekingChicks : public engine::Component {
  public:
    static constexpr const char* POP_SOUND = "Pick Up Hay Piece From Bubble";
    static constexpr double POP_DURATION = 0.2;

    // Scene set-up: the chicks, inactive, each at the scale it pops up to.
    void SetChicks(const std::vector<engine::GameObject*>& chicks);

    void ShowNext();
    int shown() const { return _lastIndex; }

  private:
    std::vector<engine::Ref<engine::GameObject>> _chicks;
    int _lastIndex = 0;
};

}  // namespace EndGameCoop
