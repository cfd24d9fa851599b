#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct Sprite;
class Transform;
namespace ui {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace ui

// One property of one object that an animator drives, with the value it had before the animator
// first touched it (its rest value).
class PropertyBinding {
  public:
    // Nothing (and a logged error) when the object at `path` below `root`, or the component the
    // property lives on, is missing.
    static std::optional<PropertyBinding> Resolve(Transform& root, std::string_view path,
                                                  AnimatedProperty property);

    // Rotation and alpha take x.
    void Write(const Vector3& value) const;
    void Write(const std::shared_ptr<const Sprite>& sprite) const;
    void Restore() const;

  private:
    explicit PropertyBinding(AnimatedProperty property) : property_(property) {}
    Vector3 Read() const;

    AnimatedProperty property_;
    Ref<Transform> transform_;
    Ref<ui::CanvasGroup> group_;
    Ref<ui::Graphic> graphic_;
    Ref<ui::Image> image_;
    Vector3 rest_;
    std::shared_ptr<const Sprite> restSprite_;
};

}  // namespace engine
