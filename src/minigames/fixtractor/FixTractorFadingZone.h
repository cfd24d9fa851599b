#pragma once

#include <functional>

#include "drag/ActionZoneBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace FixTractor {

// A tool place that shows its unfinished look (bare metal, a loose screw) until the tool has been:
// Paint fades that look away.
class FixTractorFadingZone : public RiloCore::ActionZoneBase {
  public:
    static constexpr double PAINT_DURATION = 1.0;

    // Scene set-up: the unfinished look.
    void SetImage(engine::GameObject* image);
    engine::GameObject* image() const { return _image.get(); }

    // Fades the look out over a second; onFinish comes a frame after the second is over.
    void Paint(std::function<void()> onFinish);

  protected:
    FixTractorFadingZone() = default;

  private:
    engine::Ref<engine::GameObject> _image;
};

// A patch of bare metal that the paint brush paints red.
class FixTractorZoneToPaint : public FixTractorFadingZone {};

// A loose screw that the screwdriver tightens.
class FixTractorZoneToScrew : public FixTractorFadingZone {};

// A tyre valve where the wheel pump pumps; the tyre looks the same before and after.
class FixTractorWheelToPump : public RiloCore::ActionZoneBase {};

}  // namespace FixTractor
