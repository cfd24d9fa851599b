/*
 * Forwards a component's questions to its owning object, and its enabling and routine requests to
 * the current world. The owner is set only after construction, when the component is attached, so
 * a constructor must not use the owner-based accessors.
 */
#include "engine/core/Component.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const {
    return owner_->transform();
}

RectTransform* Component::rectTransform() const {
    return owner_->rectTransform();
}

const std::string& Component::name() const {
    return owner_->name();
}

void Component::SetEnabled(bool enabled) {
    // Without a real change there must be no OnEnable or OnDisable.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::current().lifecycle().ComponentEnabledChanged(*this);
}

void Component::Update() {
    // Running this body shows that the type has no step of its own; the flag keeps the component
    // out of the next list CollectStarted builds.
    takesUpdate_ = false;
    Lifecycle::TreeChanged();
}

void Component::LateUpdate() {
    takesLateUpdate_ = false;
    Lifecycle::TreeChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return World::current().routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    World::current().routines().Stop(handle);
}

void Component::StopRoutine(std::string_view name) {
    World::current().routines().StopNamed(this, name);
}

void Component::StopAllRoutines() {
    World::current().routines().StopAll(this);
}

}  // namespace engine
