#pragma once

#include "drag/DragActionItemBase.h"
#include "engine/core/Component.h"

namespace FixTractor {

// What the three tools share: the pick-up sound, and at an action point the tool's own sound and
// its routine, which ends by reporting that the tool may go on to the next place.
class FixTractorTool : public RiloCore::DragActionItemBase {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Up Tool";
    // One move of a tool at work.
    static constexpr double STROKE_DURATION = 0.3;

  protected:
    FixTractorTool() = default;

    void OnItemPointerDown() override;
    void OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) override;

    // The clip the tool makes at work.
    virtual const char* ActionSound() const = 0;
    virtual engine::Routine PerformAction(engine::Ref<RiloCore::ActionZoneBase> actionZone) = 0;

    // Moves the tool by dx along x, and waits as long again.
    engine::WaitForSeconds Stroke(float dx);
};

// Turns the screws: a quarter turn there and back, while the loose screw sinks in.
class FixTractorScrewDriver : public FixTractorTool {
  public:
    static constexpr const char* ACTION_SOUND = "Screwdriver";

  protected:
    const char* ActionSound() const override { return ACTION_SOUND; }
    engine::Routine PerformAction(engine::Ref<RiloCore::ActionZoneBase> actionZone) override;
};

// Paints a patch: strokes to and fro over its middle until the paint is on.
class FixTractorPaintBrush : public FixTractorTool {
  public:
    static constexpr const char* ACTION_SOUND = "Paint Brush";
    static constexpr float STROKE = 10;

  protected:
    const char* ActionSound() const override { return ACTION_SOUND; }
    engine::Routine PerformAction(engine::Ref<RiloCore::ActionZoneBase> actionZone) override;
};

// Pumps a tyre: two strokes at the valve.
class FixTractorWheelPump : public FixTractorTool {
  public:
    static constexpr const char* ACTION_SOUND = "Wheel Pump";

  protected:
    const char* ActionSound() const override { return ACTION_SOUND; }
    engine::Routine PerformAction(engine::Ref<RiloCore::ActionZoneBase> actionZone) override;
};

}  // namespace FixTractor
