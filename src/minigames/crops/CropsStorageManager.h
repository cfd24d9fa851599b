#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "minigames/crops/ThemeType.h"

namespace Crops {

// The object templates of the field, one crop and one box per theme.
class CropsStorageManager : public engine::Component {
  public:
    // Scene set-up.
    void SetTemplates(ThemeType theme, engine::ObjectTemplate crop, engine::ObjectTemplate box);

    // Null, with a logged error naming the theme, for a theme without a template.
    const engine::ObjectTemplate* GetCropTemplate(ThemeType theme) const;
    const engine::ObjectTemplate* GetCropsBoxTemplate(ThemeType theme) const;

  private:
    struct Templates {
        engine::ObjectTemplate crop;
        engine::ObjectTemplate box;
    };
    const Templates* Find(ThemeType theme, const char* what) const;

    std::array<std::optional<Templates>, THEME_COUNT> _templates;
};

}  // namespace Crops
