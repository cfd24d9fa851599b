#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class HorizontalLayoutGroup;
}

namespace RiloCore {

class DragItemBase;

// The strip that offers the thumbnails of a stage in a row. It slides 500 units down out of view and
// back up to where it was when first enabled.
class DragItemsPanel : public engine::Component {
  public:
    static constexpr float HIDE_DISTANCE = 500;
    static constexpr double SLIDE_DURATION = 0.3;
    static constexpr const char* SHOW_SOUND = "Bubble Show";
    static constexpr const char* HIDE_SOUND = "Bubble Hide";

    // Scene set-up: the row whose object holds the thumbnails.
    void SetHorizontalLayoutGroup(engine::ui::HorizontalLayoutGroup* group);
    engine::ui::HorizontalLayoutGroup* horizontalLayoutGroup() const { return _horizontalLayoutGroup.get(); }

    // Moves the item into the row, where the next layout pass places it.
    void AddItem(DragItemBase* item);
    // onFinish comes one frame plus 0.3 s after the call, whatever the slide does.
    void Show(std::function<void()> onFinish = {});
    void Hide(std::function<void()> onFinish = {});
    void HideImmediately();
    // When set, the thumbnails share this width evenly: the gaps between them and at either end are
    // equal, however many there are. Otherwise they sit together at the row's spacing.
    float spreadWidth = 0;
    // With more than one row the thumbnails fill the rows in turn, each row spread over spreadWidth,
    // the rows rowPitch apart, centred on the row object.
    int rows = 1;
    float rowPitch = 0;
    // How far Hide slides it down: a tray taller than the usual strip needs more to leave the view.
    float hideDistance = HIDE_DISTANCE;

    // Sizes the row for the active thumbnails and lays them out in a single pass.
    void RefreshPositions(float width, int itemsAmount);

  protected:
    void Start() override;

  private:
    engine::Vector3 StartPosition();
    void PlaceInRows(int itemsAmount);
    void Slide(engine::Vector3 target, const char* sound, std::function<void()> onFinish);

    engine::Ref<engine::ui::HorizontalLayoutGroup> _horizontalLayoutGroup;
    // The shown position; taken early if the panel is moved before its first frame.
    std::optional<engine::Vector3> _startPosition;
};

}  // namespace RiloCore
