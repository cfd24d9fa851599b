/*
 * Works out world position, rotation and scale from local values by climbing the parent chain, and
 * moves objects about in the tree. World values are not cached: they are worked out again on each
 * call, so a change to an ancestor shows at once and the cost grows with depth. The world setters
 * go the other way and store only a local value. The unique_ptr to an object sits in its parent's
 * children_ or, for a root, in the scene's roots_, so reparenting and reordering hand that pointer
 * over.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {

Affine2D Transform::localMatrix() const {
    // localPosition() is virtual, so a subclass that overrides it also moves the matrix; rotation
    // and scale are read straight from the fields.
    return Affine2D::TRS(localPosition().xy(), localRotation_, localScale_.xy());
}

Affine2D Transform::localToWorld() const {
    const Transform* p = parent();
    // The parent's matrix goes on the left: a point passes through this object's own matrix first
    // and the root's last.
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Vector3 Transform::position() const {
    const Affine2D m = localToWorld();
    float z = 0;
    // Depth stays out of the 2D matrix and is a plain sum, unscaled: local z 2 under a parent at z
    // 5 with scale 3 gives 7, not 11.
    for (const Transform* t = this; t; t = t->parent()) z += t->localPosition().z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = parent();
    if (!p) {
        SetLocalPosition(position);
        return;
    }
    // Undoes exactly what position() does: x and y through the inverse of the parent's full
    // matrix, z by subtraction.
    const Vector2 local = p->localToWorld().Inverse().Apply(position.xy());
    SetLocalPosition({local.x, local.y, position.z - p->position().z});
}

float Transform::rotation() const {
    float degrees = 0;
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    for (const Transform* t = this; t; t = t->parent()) degrees += t->localRotation_;
    return degrees;
}

void Transform::SetRotation(float degrees) {
    const Transform* p = parent();
    localRotation_ = p ? degrees - p->rotation() : degrees;
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) {
        // Multiplies axis by axis and leaves rotation out, so below a rotated parent with uneven
        // scale the result is only approximate.
        scale = {scale.x * t->localScale_.x, scale.y * t->localScale_.y, scale.z * t->localScale_.z};
    }
    return scale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector2 p = localToWorld().Apply(local.xy());
    return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector2 p = localToWorld().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - position().z};
}

Vector2 Transform::TransformVector(Vector2 local) const {
    return localToWorld().ApplyVector(local);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self.parent_) return;
    // A cycle would keep every walk up the parent chain from ending, so it is refused before
    // anything changes.
    if (target && (target == &self || newParent->IsChildOf(this))) {
        Log::Error("Cannot make [" + self.name() + "] a child of itself or of its own child");
        return;
    }
    // World values must be read while the old parent is still in place; after the move they would
    // already include the new one.
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    auto& from = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &self; });
    // Take ownership out of the list before erasing the slot, or the erase would destroy the
    // object being moved.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    Lifecycle::TreeChanged();
    if (target) {
        target->children_.push_back(std::move(owned));
        self.parent_ = target;
        self.MoveToScene(target->scene_);
    } else {
        self.scene_->roots_.push_back(std::move(owned));
        self.parent_ = nullptr;
    }

    if (worldPositionStays) {
        // parent_ is the new parent by now, so both setters convert into its space.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = target ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent of scale 2 becomes local 3. An axis where the parent's
        // scale is 0 can't be divided back and keeps the world scale.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }

    const bool wasActive = self.activeInHierarchy_;
    // A new parent may switch the object on or off. This comes last, so the lifecycle sees the
    // final place in the tree and the final transform.
    self.RefreshActiveInHierarchy();
    if (wasActive != self.activeInHierarchy_) {
        Lifecycle& lifecycle = World::current().lifecycle();
        if (self.activeInHierarchy_) {
            lifecycle.Activate(self);
        } else {
            lifecycle.Deactivate(self);
        }
    }
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[index]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = *gameObject();
    const auto& siblings = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = *gameObject();
    auto& siblings = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // The target counts positions after the removal, so it is the final index: moving A from 0 to
    // 2 in A, B, C gives B, C, A.
    siblings.insert(siblings.begin() + to, std::move(owned));
    Lifecycle::TreeChanged();
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of that name wins and there is no going back: if it lacks the rest of
        // the path, a later sibling of the same name is not tried.
        for (const auto& child : current->gameObject()->children_) {
            if (child->name() == name) {
                next = child->transform();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still standing on this object means the path was empty, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

}  // namespace engine
