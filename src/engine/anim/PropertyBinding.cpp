/*
 * Ties one animated property to the component that holds it, so an animator can write values
 * without knowing where they go. Resolve finds the object and component, then stores the current
 * value; Write sends new values there and Restore writes the stored one back. The property chosen
 * at the start decides which reference is used, and sprites take a separate path because they do
 * not fit in a Vector3.
 */
#include "engine/anim/PropertyBinding.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
const char* NameOf(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return "position";
        case AnimatedProperty::Rotation:
            return "rotation";
        case AnimatedProperty::Scale:
            return "scale";
        case AnimatedProperty::Alpha:
            return "alpha";
        case AnimatedProperty::Sprite:
            return "sprite";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new property lacks a name.
    return "?";
}
}  // namespace

std::optional<PropertyBinding> PropertyBinding::Resolve(Transform& root, std::string_view path,
                                                        AnimatedProperty property) {
    Transform* target = path.empty() ? &root : root.Find(path);
    const std::string where = "Animator on [" + root.name() + "]: ";
    if (!target) {
        Log::Error(where + "no object [" + std::string(path) + "] to animate");
        return std::nullopt;
    }
    // From here a failed lookup drops the half-filled binding, so callers only get one whose
    // component was found.
    PropertyBinding binding(property);
    binding.transform_ = target;
    GameObject& object = *target->gameObject();
    if (property == AnimatedProperty::Alpha) {
        // A canvas group wins over a graphic on the same object. The graphic is looked up only
        // without a group, so at most one of the two is set and Write changes a single alpha.
        binding.group_ = object.GetComponent<ui::CanvasGroup>();
        if (!binding.group_) binding.graphic_ = object.GetComponent<ui::Graphic>();
    } else if (property == AnimatedProperty::Sprite) {
        binding.image_ = object.GetComponent<ui::Image>();
    }
    const bool needsAlphaTarget = property == AnimatedProperty::Alpha && !binding.group_ && !binding.graphic_;
    const bool needsImage = property == AnimatedProperty::Sprite && !binding.image_;
    if (needsAlphaTarget || needsImage) {
        Log::Error(where + "[" + object.name() + "] has nothing to take its " + NameOf(property));
        return std::nullopt;
    }
    // Must follow the lookups above, since Read goes through the references they set. For a sprite
    // it gives zeros, and the line below stores the real rest value.
    binding.rest_ = binding.Read();
    if (binding.image_) binding.restSprite_ = binding.image_->sprite;
    return binding;
}

// Packs the current value into a vector, with rotation and alpha in x. An empty reference gives a
// neutral value instead: zero for position and rotation, one for scale and alpha.
Vector3 PropertyBinding::Read() const {
    switch (property_) {
        case AnimatedProperty::Position:
            return transform_ ? transform_->localPosition() : Vector3{};
        case AnimatedProperty::Rotation:
            return {transform_ ? transform_->localRotation() : 0.f, 0, 0};
        case AnimatedProperty::Scale:
            return transform_ ? transform_->localScale() : Vector3::one();
        case AnimatedProperty::Alpha:
            if (group_) return {group_->alpha, 0, 0};
            return {graphic_ ? graphic_->color.a : 1.f, 0, 0};
        case AnimatedProperty::Sprite:
            break;
    }
    return {};
}

// Does nothing when the reference is empty, so a binding may outlive its target. A sprite binding
// ignores this overload.
void PropertyBinding::Write(const Vector3& value) const {
    switch (property_) {
        case AnimatedProperty::Position:
            if (transform_) transform_->SetLocalPosition(value);
            break;
        case AnimatedProperty::Rotation:
            if (transform_) transform_->SetLocalRotation(value.x);
            break;
        case AnimatedProperty::Scale:
            if (transform_) transform_->SetLocalScale(value);
            break;
        case AnimatedProperty::Alpha:
            if (group_) group_->alpha = value.x;
            // Only the alpha component changes; the graphic keeps its red, green and blue.
            if (graphic_) graphic_->color.a = value.x;
            break;
        case AnimatedProperty::Sprite:
            break;
    }
}

void PropertyBinding::Write(const std::shared_ptr<const Sprite>& sprite) const {
    if (image_) image_->sprite = sprite;
}

// The property picks the Write overload. The rest values are left as they are, so restoring may be
// repeated.
void PropertyBinding::Restore() const {
    if (property_ == AnimatedProperty::Sprite) {
        Write(restSprite_);
    } else {
        Write(rest_);
    }
}

}  // namespace engine
