#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSettings.h"
#include "engine/anim/ParticleSimulation.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// An emitter of small sprites, drawn with the UI as part of its canvas: each particle is a square
// quad of its sprite (or of plain colour without one), tinted by the graphic's colour and the
// canvas groups above it. It advances in the update phase with scaled time and draws its random
// picks from the world's random source, so a seeded run emits the same particles.
class ParticleSystem : public ui::Graphic {
  public:
    ParticleSystem() { raycastTarget = false; }
    explicit ParticleSystem(ParticleSettings settings_) : ParticleSystem() {
        settings = std::move(settings_);
    }

    ParticleSettings settings;
    std::shared_ptr<const Sprite> sprite;

    void Play() { simulation_.Play(); }
    void Stop() { simulation_.Stop(); }
    void Clear() { simulation_.Clear(); }
    void Emit(int count);
    bool isPlaying() const { return simulation_.isPlaying(); }
    int particleCount() const { return static_cast<int>(simulation_.particles().size()); }
    const std::vector<ParticleSimulation::Particle>& particles() const { return simulation_.particles(); }

    void AppendDrawItems(ui::DrawList& list, const ui::DrawItem& base) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    Affine2D EmitterFrame() const;

    ParticleSimulation simulation_;
};

}  // namespace engine
