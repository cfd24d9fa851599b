#pragma once

#include <string>

#include "core/ButtonBase.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
}

namespace RiloCore {

// A button that slides into its place once the more-games catalogue is ready, shows a promoted
// game's icon or banner, and opens the more-games window. Where there is no catalogue (iOS, the
// editor) it stays out of sight.
class MoreGamesButton : public ButtonBase {
  public:
    enum class Type { Icon = 0, Banner = 1 };

    static constexpr double SLIDE_DELAY = 0.5;
    static constexpr double SLIDE_DURATION = 0.25;

    // Raised after each click.
    static inline engine::Event<> OnClickAction;

    Type type = Type::Icon;
    engine::Ref<engine::ui::Image> moreGamesImage;
    engine::Vector2 animateInOffset;

    void OnClick() override;
    // In its place, with a game's picture.
    bool IsShown() const { return _shown; }

  protected:
    void Start() override;

  private:
    engine::Routine SlideIn();
    void ShowRandomGame();

    bool _shown = false;
};

}  // namespace RiloCore
