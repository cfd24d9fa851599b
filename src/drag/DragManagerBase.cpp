/*
 * Keeps the panel, zones and items of a drag game and puts one group of items at a time into the
 * panel. A change of group runs through callbacks: ChangeToGroup slides the panel out, then
 * ShowForGroup switches the items over, has the row laid out, calls OnGroupPanelAboutToShow and
 * slides the panel in. Used items are left out of regrouping and scaling, but DeactivateAllItems
 * takes them too.
 */
#include "drag/DragManagerBase.h"

#include <utility>

#include "drag/DragItemsPanel.h"
#include "drag/GroupedDragItemBase.h"
#include "drag/ZoneBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/services/Log.h"

namespace RiloCore {

void DragManagerBase::SetPanel(DragItemsPanel* panel) {
    _dragItemsPanel = panel;
}

void DragManagerBase::SetZones(const std::vector<ZoneBase*>& zones) {
    _zones.assign(zones.begin(), zones.end());
}

void DragManagerBase::SetItems(const std::vector<GroupedDragItemBase*>& items) {
    _items.assign(items.begin(), items.end());
}

DragItemsPanel* DragManagerBase::RequirePanel() const {
    if (!_dragItemsPanel) engine::Log::Error("DragManagerBase [" + name() + "] has no item panel");
    return _dragItemsPanel.get();
}

void DragManagerBase::ScaleItemsBigImageInsidePanel(float factor) {
    for (const auto& item : _items) {
        if (item && !item->IsAlreadyUsed()) item->ScaleBigImage(factor);
    }
}

void DragManagerBase::ChangeToGroup(int group) {
    DragItemsPanel* panel = RequirePanel();
    if (!panel) return;
    // The slide's callback comes about 0.3 s later, so it tests a reference instead of counting on
    // the manager still being there.
    engine::Ref<DragManagerBase> self(this);
    panel->Hide([self, group] {
        if (self) self->ShowForGroup(group);
    });
}

void DragManagerBase::ShowForGroup(int group, std::function<void()> onFinish) {
    DragItemsPanel* panel = RequirePanel();
    if (!panel) return;
    ShowOnlyItemsOfGroup(group);
    OnGroupPanelAboutToShow(group);
    panel->Show(std::move(onFinish));
}

void DragManagerBase::ShowOnlyItemsOfGroup(int group) {
    DragItemsPanel* panel = RequirePanel();
    if (!panel) return;
    float width = 0;
    int count = 0;
    for (const auto& item : _items) {
        // A used item stays where it is, shown or not.
        if (!item || item->IsAlreadyUsed()) continue;
        item->gameObject()->SetActive(false);
        if (item->Group() != group) continue;
        item->gameObject()->SetActive(true);
        // Fitting comes before GetWidth, so the sum holds the fitted widths. Two items 120 and 80
        // wide give RefreshPositions(200, 2), gaps not included; a group without unused items
        // gives (0, 0).
        item->FitRectForPanelIfNeeded();
        width += item->GetWidth();
        ++count;
    }
    panel->RefreshPositions(width, count);
}

void DragManagerBase::HidePanelAndDeactivateAllItems(std::function<void()> onFinish) {
    DragItemsPanel* panel = RequirePanel();
    if (!panel) return;
    engine::Ref<DragManagerBase> self(this);
    // The items go off before onFinish runs, so a callback that shows the next group does not have
    // its items switched off again. Without a panel, or once the manager is gone, onFinish is not
    // called.
    panel->Hide([self, onFinish = std::move(onFinish)] {
        if (!self) return;
        self->DeactivateAllItems();
        if (onFinish) onFinish();
    });
}

void DragManagerBase::DeactivateAllItems() {
    for (const auto& item : _items) {
        if (item) item->gameObject()->SetActive(false);
    }
}

void DragManagerBase::RefreshDropZonesVisibility() {
    for (const auto& zone : _zones) {
        if (zone) zone->gameObject()->SetActive(zone->Group() != NOT_USED_GROUP);
    }
}

void DragManagerBase::RemoveAndDestroyNotUsedGroup() {
    // Empty references return false and so stay in the list, which is why the other loops test
    // each entry.
    std::erase_if(_items, [](const engine::Ref<GroupedDragItemBase>& item) {
        if (!item || item->Group() != NOT_USED_GROUP) return false;
        // Gone at once from the panel's row, which lays out its items before the end of the frame.
        item->gameObject()->SetActive(false);
        engine::Destroy(item->gameObject());
        return true;
    });
    std::erase_if(_zones, [](const engine::Ref<ZoneBase>& zone) {
        if (!zone || zone->Group() != NOT_USED_GROUP) return false;
        zone->gameObject()->SetActive(false);
        engine::Destroy(zone->gameObject());
        return true;
    });
}

}  // namespace RiloCore
