#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, z rotation (degrees) and scale of an object relative to its parent.
class Transform : public Component {
  public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    float rotation() const;
    void SetRotation(float degrees);
    Vector3 lossyScale() const;

    Affine2D localMatrix() const;
    Affine2D localToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector2 TransformVector(Vector2 local) const;

    // Hierarchy, forwarded to the owning objects.
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A child by name, or a path of names separated by '/'; inactive children included.
    Transform* Find(std::string_view path) const;

  private:
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
