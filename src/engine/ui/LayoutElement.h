#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

// Overrides the sizes layout reads from an object, or takes it out of its parent's layout.
// Negative sizes leave the object's other components to answer.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool ignoreLayout = false;
    float minWidthOverride = -1;
    float minHeightOverride = -1;
    float preferredWidthOverride = -1;
    float preferredHeightOverride = -1;
    float flexibleWidthOverride = -1;
    float flexibleHeightOverride = -1;

    float minWidth() const override { return minWidthOverride; }
    float preferredWidth() const override { return preferredWidthOverride; }
    float flexibleWidth() const override { return flexibleWidthOverride; }
    float minHeight() const override { return minHeightOverride; }
    float preferredHeight() const override { return preferredHeightOverride; }
    float flexibleHeight() const override { return flexibleHeightOverride; }
    int layoutPriority() const override { return 1; }
};

}  // namespace engine::ui
