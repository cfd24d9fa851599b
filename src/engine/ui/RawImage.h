#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A texture shown as it is (downloads, video frames), or a plain colour without one.
class RawImage : public Graphic {
  public:
    std::shared_ptr<const Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void AppendDrawItems(DrawList& list, const DrawItem& base) const override;
};

}  // namespace engine::ui
