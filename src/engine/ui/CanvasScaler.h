#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Chooses the scale of the canvas on the same object.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size
    Vector2 referenceResolution{800, 600};
    // 0 follows the width, 1 the height; in between blends the two on a logarithmic scale.
    float matchWidthOrHeight = 0;

    // The scale for a screen of this size; 1 when the settings make no sense (zero or negative sizes).
    float ScaleFor(Vector2 screenSize) const;

  protected:
    void OnEnable() override { RefitCanvas(); }
    void OnDisable() override { RefitCanvas(); }

  private:
    void RefitCanvas();
};

}  // namespace engine::ui
