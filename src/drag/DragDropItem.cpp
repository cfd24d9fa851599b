/*
 * Decides what happens when a held item is let go, and moves it into a zone. OnItemDragEnd asks
 * the manager for a candidate zone and either starts the glide or returns false, which makes the
 * base class send the item back. The placement is recorded only when the glide ends, in
 * SettleInDropZone.
 */
#include "drag/DragDropItem.h"

#include "core/ExtensionFunctions.h"
#include "core/SoundManager.h"
#include "drag/DragDropManagerBase.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"

namespace RiloCore {

namespace {

// Zones hold their picture at index 0 and the placed item just above it.
constexpr int kPlacedItemSiblingIndex = 1;

// A missing or switched-off picture gives null, so GetBounds moves on to its next choice.
const engine::RectTransform* ShownRect(const engine::GameObject* picture) {
    return picture && picture->activeSelf() ? picture->rectTransform() : nullptr;
}

}  // namespace

bool DragDropItem::IsInteractalbe() const {
    return GroupedDragItemBase::IsInteractalbe() && !InsideDropZone();
}

bool DragDropItem::OnItemDragEnd() {
    DropZone* candidate = nullptr;
    if (!_manager) {
        engine::Log::Error("DragDropItem [" + name() + "] has no manager to judge its drop");
    } else if (_dropCheckType == DropCheckType::Distance) {
        candidate = _manager->GetNearestDropZoneInProperDistance(*this);
    } else {
        candidate = _manager->GetProperOverlappingDropZone(*this);
    }
    // The distance search may hand back a zone of another ID and the overlap search does not, so
    // the negative sound below belongs to distance checks alone.
    if (candidate && candidate->ID() == ID()) {
        SnapToDropZone(candidate, true);
        return true;
    }
    if (candidate) {
        if (SoundManager* sounds = SoundManager::instance()) sounds->PlayEvent(NEGATIVE_FEEDBACK_EVENT, 0);
    }
    OnFailedToMatchDropZone();
    return false;
}

void DragDropItem::SetManager(DragDropManagerBase* manager) {
    _manager = manager;
}

float DragDropItem::GetDistanceToDropZone(const DropZone& dropZone) const {
    const engine::Vector3 zoneWorld = dropZone.transform()->position();
    const engine::Transform* parent = transform()->parent();
    const engine::Vector3 zoneLocal = parent ? parent->InverseTransformPoint(zoneWorld) : zoneWorld;
    return engine::Vector3::Distance(zoneLocal, transform()->localPosition());
}

Bounds DragDropItem::GetBounds() const {
    const engine::RectTransform* rect = ShownRect(bigImage());
    if (!rect) rect = ShownRect(smallImage());
    if (!rect) rect = itemRect();
    if (!rect) {
        const engine::Vector3 position = transform()->position();
        return {position, position};
    }
    return ExtensionFunctions::GetBounds(*rect);
}

void DragDropItem::MoveUnderZone(DropZone& dropZone) {
    transform()->SetParent(dropZone.transform(), true);
    transform()->SetSiblingIndex(kPlacedItemSiblingIndex);
}

void DragDropItem::SnapToDropZone(DropZone* dropZone, bool byDragAndDrop) {
    if (!dropZone) {
        engine::Log::Error("DragDropItem [" + name() + "] cannot snap to a missing zone");
        return;
    }
    if (!byDragAndDrop) {
        MoveUnderZone(*dropZone);
        transform()->SetLocalPosition({0, 0, 0});
        // A dragged item is already big when its drop is judged; one placed from code may still be
        // a thumbnail.
        SetMode(Mode::Big);
        SetInsideDropZone(true);
        dropZone->SetContainsItem(this);
        return;
    }
    OnBeginSnapToDropZone(*dropZone);
    // Stays at its default when the item is already under the zone, so the glide ends at the
    // zone's own origin. Otherwise the target is in the current parent's space: a zone at (300,
    // 200) under an unscaled, unrotated parent at (100, 50) gives (200, 150), and an offset of (0,
    // 10) makes it (200, 160).
    engine::Vector3 destination;
    if (_switchParentOnFit) {
        MoveUnderZone(*dropZone);
    } else {
        const engine::Transform* parent = transform()->parent();
        const engine::Vector3 zoneWorld = dropZone->transform()->position();
        destination = parent ? parent->InverseTransformPoint(zoneWorld) : zoneWorld;
    }
    const engine::Vector2 offset = GetSnapToDropZoneDestinationOffset();
    destination += engine::Vector3{offset.x, offset.y, 0};
    engine::Ref<DropZone> zone(dropZone);
    // Runs before this call returns if the target is under 1 unit away. If the zone is gone when
    // the glide ends, the item does not settle.
    TweenToPosition(destination, SNAP_TO_ZONE_DURATION, [this, zone] {
        if (zone) SettleInDropZone(*zone);
    });
}

void DragDropItem::SettleInDropZone(DropZone& dropZone) {
    if (!_switchParentOnFit) MoveUnderZone(dropZone);
    SetInsideDropZone(true);
    // Must come before the manager is told, because its group check asks the zones whether they
    // hold an item.
    dropZone.SetContainsItem(this);
    dropZone.OnItemSet();
    // The manager's completion check comes before the item's own hook, so a game hears about a
    // finished group before the last item has had its say.
    if (_manager) _manager->OnItemFitInsideDropZone(*this, dropZone);
    OnFitInsideDropZone(dropZone);
}

}  // namespace RiloCore
