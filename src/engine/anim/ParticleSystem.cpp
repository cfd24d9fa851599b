/*
 * Connects the particle simulation to the component's life cycle and to UI drawing. Enabling may
 * start emission, each update steps the simulation, and drawing turns every living particle into
 * one item. The simulation space setting must be read alike in EmitterFrame and AppendDrawItems,
 * since one places particles and the other undoes that placement.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/DrawList.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    if (settings.playOnAwake) Play();
}

// A hidden emitter stops and leaves nothing behind, so that showing it again starts afresh.
void ParticleSystem::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    simulation_.Step(Time::deltaTime(), settings, World::current().random(), EmitterFrame());
}

void ParticleSystem::Emit(int count) {
    simulation_.Emit(count, settings, World::current().random(), EmitterFrame());
}

Affine2D ParticleSystem::EmitterFrame() const {
    // In local space the identity leaves particles in the emitter's own coordinates.
    return settings.simulationSpace == ParticleSettings::Space::World ? transform()->localToWorld()
                                                                      : Affine2D{};
}

void ParticleSystem::AppendDrawItems(ui::DrawList& list, const ui::DrawItem& base) const {
    ui::DrawItem item = base;
    item.kind = sprite ? ui::DrawItem::Kind::Sprite : ui::DrawItem::Kind::Solid;
    item.sprite = sprite;
    if (settings.simulationSpace == ParticleSettings::Space::World) {
        // World positions are first taken back into the emitter's local space, which the base
        // transform expects.
        item.transform = base.transform * transform()->localToWorld().Inverse();
    }
    for (const auto& p : simulation_.particles()) {
        const float life = p.lifeFraction();
        const float size = p.size * Mathf::Lerp(settings.sizeAtBirth, settings.sizeAtDeath, life);
        const Color overLife = Color::Lerp(settings.colorAtBirth, settings.colorAtDeath, life);
        // The rect starts half a size before the position on both axes, which centres the quad:
        // size 20 at x 50 spans 40 to 60.
        item.rect = {p.position.x - size / 2, p.position.y - size / 2, size, size};
        item.color = Multiply(base.color, Multiply(p.color, overLife));
        list.items.push_back(item);
    }
}

}  // namespace engine
