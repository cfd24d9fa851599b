#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RiloCore {

class DragItemsPanel;
class GroupedDragItemBase;
class ZoneBase;

// Owns a game's items and zones and offers them a group (a stage) at a time in its panel. The
// interaction styles derive their managers from it.
class DragManagerBase : public engine::Component {
  public:
    // The group of items and zones that this play-through does not use.
    static constexpr int NOT_USED_GROUP = -1;

    // Scene set-up. The zone order matters: drops look for zones in it.
    void SetPanel(DragItemsPanel* panel);
    void SetZones(const std::vector<ZoneBase*>& zones);
    void SetItems(const std::vector<GroupedDragItemBase*>& items);

    DragItemsPanel* Panel() const { return _dragItemsPanel.get(); }
    const std::vector<engine::Ref<ZoneBase>>& zones() const { return _zones; }
    const std::vector<engine::Ref<GroupedDragItemBase>>& items() const { return _items; }

    // Matches the big pictures of the unused items to content scaled by this factor.
    void ScaleItemsBigImageInsidePanel(float factor);
    // Hides the panel, then shows it again with the items of the group.
    void ChangeToGroup(int group);
    void ShowForGroup(int group, std::function<void()> onFinish = {});
    void HidePanelAndDeactivateAllItems(std::function<void()> onFinish = {});
    // Used items too.
    void DeactivateAllItems();

  protected:
    DragManagerBase() = default;

    // Lays out the unused items of the group in the panel and hides every other unused item.
    void ShowOnlyItemsOfGroup(int group);
    // Zones of the unused group are hidden, every other zone is shown.
    void RefreshDropZonesVisibility();

    // Overridable, in slot order.
    // Runs once the group's items are in place, before the panel slides in.
    virtual void OnGroupPanelAboutToShow(int /*group*/) {}
    // Takes the items and zones of the unused group out of the lists and destroys them.
    virtual void RemoveAndDestroyNotUsedGroup();

    engine::Ref<DragItemsPanel> _dragItemsPanel;
    std::vector<engine::Ref<ZoneBase>> _zones;
    std::vector<engine::Ref<GroupedDragItemBase>> _items;

  private:
    // The panel, or null with a logged error.
    DragItemsPanel* RequirePanel() const;
};

}  // namespace RiloCore
