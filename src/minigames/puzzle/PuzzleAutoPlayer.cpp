/*
 * Plays the puzzle by dragging pieces across the screen in an endless routine. Each round waits
 * until input is free, pauses, picks a random piece on offer and looks up the free hole with the
 * same ID. The drag ends at that hole or, on a deliberate miss, at a point from MissPoint. Pieces
 * and holes are read afresh from the manager each time, so the only thing remembered between
 * rounds is the set of IDs already missed.
 */
#include "minigames/puzzle/PuzzleAutoPlayer.h"

#include <algorithm>
#include <limits>

#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "minigames/puzzle/PuzzleDragDropItem.h"
#include "minigames/puzzle/PuzzleDragDropManager.h"

namespace Puzzle {

namespace {

// Tries for a point far from every hole; the farthest one wins.
constexpr int FAR_POINT_TRIES = 16;

}  // namespace

void PuzzleAutoPlayer::SetGame(PuzzleDragDropManager* manager, engine::GameObject* clickBlocker) {
    _manager = manager;
    _clickBlocker = clickBlocker;
}

void PuzzleAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

// One moving or off-screen piece blocks the whole round, so no drag starts while the panel is
// still bringing pieces in. Having no pieces on offer counts as blocked too, which keeps Play
// waiting when nothing is left to drag.
bool PuzzleAutoPlayer::IsInputBlocked() const {
    if (!_manager || (_clickBlocker && _clickBlocker->activeInHierarchy())) return true;
    RiloCore::DragItemsPanel* panel = _manager->Panel();
    if (panel && engine::Tween::IsTweening(panel->gameObject())) return true;
    const std::vector<PuzzleDragDropItem*> pieces = PiecesOnOffer();
    if (pieces.empty()) return true;
    return std::any_of(pieces.begin(), pieces.end(), [](PuzzleDragDropItem* piece) {
        return engine::Tween::IsTweening(piece->gameObject()) ||
               !IsOnScreen(ScreenCentreOf(*piece->rectTransform()));
    });
}

engine::Routine PuzzleAutoPlayer::Play() {
    while (true) {
        co_await WaitWhileBlocked();
        co_await Think(0.2f, 0.8f);
        const std::vector<PuzzleDragDropItem*> pieces = PiecesOnOffer();
        // The game may have changed during the pause, so the state is checked again before a piece
        // is chosen.
        if (IsInputBlocked() || pieces.empty()) continue;
        PuzzleDragDropItem* piece = pieces[RandomIndex(static_cast<int>(pieces.size()))];
        RiloCore::DropZone* hole = HoleOf(*piece);
        if (!hole) continue;
        engine::Vector2 target = ScreenCentreOf(*hole->rectTransform());
        // The ID is noted before the drag, so the piece's next try goes to its own hole.
        if (!_missed.contains(piece->ID()) && RandomChance(MISS_CHANCE)) {
            _missed.insert(piece->ID());
            target = MissPoint(*piece);
        }
        co_await DragAndDrop(ScreenCentreOf(*piece->rectTransform()), target,
                             RandomBetween(SLOWEST, FASTEST));
    }
}

std::vector<PuzzleDragDropItem*> PuzzleAutoPlayer::PiecesOnOffer() const {
    std::vector<PuzzleDragDropItem*> pieces;
    if (!_manager) return pieces;
    for (const auto& entry : _manager->items()) {
        auto* piece = dynamic_cast<PuzzleDragDropItem*>(entry.get());
        // The transform is checked here so that callers can use it without a test of their own.
        if (piece && piece->gameObject()->activeInHierarchy() && !piece->InsideDropZone() &&
            piece->rectTransform())
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<RiloCore::DropZone*> PuzzleAutoPlayer::FreeHoles() const {
    std::vector<RiloCore::DropZone*> holes;
    if (!_manager) return holes;
    for (const auto& entry : _manager->zones()) {
        auto* hole = dynamic_cast<RiloCore::DropZone*>(entry.get());
        if (hole && hole->gameObject()->activeInHierarchy() && !hole->ContainsItem() && hole->rectTransform())
            holes.push_back(hole);
    }
    return holes;
}

// Null when the matching hole is inactive or already filled, as the search covers free holes only.
RiloCore::DropZone* PuzzleAutoPlayer::HoleOf(const PuzzleDragDropItem& piece) const {
    for (RiloCore::DropZone* hole : FreeHoles()) {
        if (hole->ID() == piece.ID()) return hole;
    }
    return nullptr;
}

engine::Vector2 PuzzleAutoPlayer::MissPoint(const PuzzleDragDropItem& piece) const {
    std::vector<RiloCore::DropZone*> others = FreeHoles();
    // The piece's own hole must go from the list, or the miss could land as a fit.
    std::erase_if(others, [&](const RiloCore::DropZone* hole) { return hole->ID() == piece.ID(); });
    // With no other hole free, the miss is a far point; otherwise it is an even chance between the
    // two.
    if (!others.empty() && RandomChance(0.5f))
        return ScreenCentreOf(*others[RandomIndex(static_cast<int>(others.size()))]->rectTransform());
    return FarFromEveryHole();
}

engine::Vector2 PuzzleAutoPlayer::FarFromEveryHole() const {
    // Above the panel, so the piece is let go over the picture.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Stands when there is no panel to measure. A measured value is capped at 70 % of the height
    // to stay under the 85 % upper limit: on a 1000 pixel screen, 700 against 850.
    float bottom = height * 0.3f;
    if (RiloCore::DragItemsPanel* panel = _manager ? _manager->Panel() : nullptr) {
        if (const engine::RectTransform* rect = panel->rectTransform())
            bottom = std::clamp(rect->GetWorldCorners()[1].y + 20, 0.0f, height * 0.7f);
    }
    const std::vector<RiloCore::DropZone*> holes = FreeHoles();
    engine::Vector2 best{width / 2, (bottom + height) / 2};
    // Below any real distance, so the first try is taken even if it lies right on a hole.
    float bestDistance = -1;
    for (int i = 0; i < FAR_POINT_TRIES; ++i) {
        const engine::Vector2 point{RandomBetween(width * 0.05f, width * 0.95f),
                                    RandomBetween(bottom, height * 0.85f)};
        // With no free holes this stays at the maximum, and the first random point wins because
        // later ones only tie.
        float nearest = std::numeric_limits<float>::max();
        for (const RiloCore::DropZone* hole : holes)
            nearest =
                std::min(nearest, engine::Vector2::Distance(point, ScreenCentreOf(*hole->rectTransform())));
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = point;
        }
    }
    return best;
}

}  // namespace Puzzle
