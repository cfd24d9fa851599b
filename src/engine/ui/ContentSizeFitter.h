#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Sizes its own rectangle to what its content asks for (a text's preferred size, a layout group's
// total), in the layout pass before the object's own layout group runs.
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutAlongAxis(int axis);
};

}  // namespace engine::ui
