#pragma once

#include "core/ButtonBase.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace RiloCore {

// The globe button: it shows the current country's flag and opens the language screen over the
// scene it is in.
class LanguagesButton : public ButtonBase {
  public:
    engine::Ref<engine::ui::Image> flag;

    void OnClick() override;

  protected:
    void Start() override;
};

}  // namespace RiloCore
