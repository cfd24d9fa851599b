/*
 * Slides a panel of items in and out along y and spreads the items across its width. The slides
 * are measured from one remembered start position, so repeated calls do not drift.
 * RefreshPositions either lets the layout group place a single row or, with several rows, leaves
 * the placing to PlaceInRows.
 */
#include "drag/DragItemsPanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "drag/DragItemBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace RiloCore {

void DragItemsPanel::Start() {
    StartPosition();
}

// Remembered on first use, because a HideImmediately that comes before Start would otherwise have
// its lowered position taken as the start.
engine::Vector3 DragItemsPanel::StartPosition() {
    if (!_startPosition) _startPosition = transform()->localPosition();
    return *_startPosition;
}

void DragItemsPanel::SetHorizontalLayoutGroup(engine::ui::HorizontalLayoutGroup* group) {
    _horizontalLayoutGroup = group;
}

void DragItemsPanel::AddItem(DragItemBase* item) {
    if (!item) return;
    if (!_horizontalLayoutGroup) {
        engine::Log::Error("DragItemsPanel [" + name() + "] has no layout group for item [" + item->name() +
                           "]");
        return;
    }
    item->transform()->SetParent(_horizontalLayoutGroup->transform(), true);
}

void DragItemsPanel::Show(std::function<void()> onFinish) {
    Slide(StartPosition(), SHOW_SOUND, std::move(onFinish));
}

void DragItemsPanel::Hide(std::function<void()> onFinish) {
    Slide(StartPosition() - engine::Vector3{0, hideDistance, 0}, HIDE_SOUND, std::move(onFinish));
}

void DragItemsPanel::HideImmediately() {
    transform()->SetLocalPosition(StartPosition() - engine::Vector3{0, hideDistance, 0});
}

void DragItemsPanel::Slide(engine::Vector3 target, const char* sound, std::function<void()> onFinish) {
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(sound, 1, 1, 0, false);
    engine::Tween::MoveLocal(gameObject(), target, SLIDE_DURATION).SetEase(engine::Ease::Linear);
    // Timed apart from the tween: the timer starts a frame later, so onFinish comes about a frame
    // after the slide's duration.
    if (!onFinish) return;
    Utils::ExecuteNextFrame(
        this, [this, onFinish = std::move(onFinish)] { Utils::SetTimer(this, SLIDE_DURATION, onFinish); });
}

void DragItemsPanel::RefreshPositions(float width, int itemsAmount) {
    engine::ui::HorizontalLayoutGroup* group = _horizontalLayoutGroup.get();
    if (!group) return;
    if (rows > 1 && spreadWidth > 0) {
        PlaceInRows(itemsAmount);
        return;
    }
    // One gap more than there are items leaves room at both ends: 5 items 700 wide in all, spread
    // over 1000, get 300 / 6 = 50, and the row below becomes 700 + 4 * 50 = 900.
    if (spreadWidth > width && itemsAmount > 0)
        group->spacing = (spreadWidth - width) / static_cast<float>(itemsAmount + 1);
    const float rowWidth = width + group->spacing * static_cast<float>(std::max(itemsAmount - 1, 0));
    if (engine::RectTransform* row = group->rectTransform()) row->SetSizeWithCurrentAnchors(0, rowWidth);
    // One layout pass, in this frame; afterwards the thumbnails keep their places, so that a dragged
    // item can glide back to its own.
    group->SetEnabled(true);
    engine::Ref<engine::ui::HorizontalLayoutGroup> laidOut(group);
    Utils::ExecuteNextFrame(this, [laidOut] {
        if (laidOut) laidOut->SetEnabled(false);
    });
}

void DragItemsPanel::PlaceInRows(int itemsAmount) {
    engine::Transform* holder = _horizontalLayoutGroup->transform();
    std::vector<engine::RectTransform*> shown;
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* child = holder->GetChild(i)->gameObject();
        if (child->activeSelf() && child->rectTransform()) shown.push_back(child->rectTransform());
    }
    const int amount = std::min(itemsAmount, static_cast<int>(shown.size()));
    // Rounded up, so fewer rows may be used than allowed: 4 items in 3 rows give 2 per row and 2
    // used rows. With no items perRow is 0, and the loop that divides by it does not run.
    const int perRow = (amount + rows - 1) / rows;
    const int usedRows = perRow > 0 ? (amount + perRow - 1) / perRow : 0;
    for (int k = 0; k < amount; ++k) {
        const int row = k / perRow, column = k % perRow;
        const int inRow = std::min(perRow, amount - row * perRow);
        float taken = 0;
        for (int j = row * perRow; j < row * perRow + inRow; ++j) taken += shown[j]->sizeDelta.x;
        // Three items 200 wide over 1000 leave gaps of 400 / 4 = 100, so the second starts at -500
        // + 100 + 200 + 100 = -100 and is centred on 0. A row that is too wide gets no gaps.
        const float gap = std::max(spreadWidth - taken, 0.0f) / static_cast<float>(inRow + 1);
        float x = -spreadWidth / 2 + gap;
        for (int j = row * perRow; j < row * perRow + column; ++j) x += shown[j]->sizeDelta.x + gap;
        engine::RectTransform* item = shown[k];
        // Centred anchors and pivot make the position below run from the holder's centre to the
        // item's, so two rows with a pitch of 120 lie at 60 and -60.
        item->anchorMin = item->anchorMax = {0.5f, 0.5f};
        item->pivot = {0.5f, 0.5f};
        item->anchoredPosition = {
            x + item->sizeDelta.x / 2,
            rowPitch * (static_cast<float>(usedRows - 1) / 2 - static_cast<float>(row))};
    }
}

}  // namespace RiloCore
