#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "minigames/crops/ThemeType.h"

namespace CropsTractor {

// The crop item templates of the tractor scene, one per theme.
class CropsTractorStorageManager : public engine::Component {
  public:
    // Scene set-up.
    void SetTemplate(Crops::ThemeType theme, engine::ObjectTemplate item);

    // Null, with a logged error naming the theme, for a theme without a template.
    const engine::ObjectTemplate* GetDragDropItemTemplate(Crops::ThemeType theme) const;

  private:
    std::array<std::optional<engine::ObjectTemplate>, Crops::THEME_COUNT> _templates;
};

}  // namespace CropsTractor
