#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace RiloCore {

// Gives its rectangle a scale and an anchored position chosen for the screen class, once, when it is
// first enabled. The scene sets a pair per class; a scale of 0 or less means "keep the scale", while
// the position is always applied. A square screen matches no class and keeps both.
class UniversalRectTransfromToScreen : public engine::Component {
  public:
    struct Placements {
        float scalePortrait = 0;
        engine::Vector2 positionPortrait;
        float scaleTall = 0;
        engine::Vector2 positionTall;
        float scaleVeryTall = 0;
        engine::Vector2 positionVeryTall;
        float scaleLandscape = 0;
        engine::Vector2 positionLandscape;
        float scaleWide = 0;
        engine::Vector2 positionWide;
        float scaleVeryWide = 0;
        engine::Vector2 positionVeryWide;
    };

    void SetPlacements(const Placements& placements) { _placements = placements; }

    // Raised once the values are applied, also on a square screen, so that components that lay
    // themselves out against this one can wait for it.
    engine::Event<> OnApplyCompleted;

    // Ignores a scale that is not greater than 0.
    void SetScale(float scale);
    void SetAnchoredPosition(engine::Vector2 position);

  protected:
    void Start() override;

  private:
    void ApplyValuesForCurrentScreen();
    void Apply(float scale, engine::Vector2 position);

    Placements _placements;
};

}  // namespace RiloCore
