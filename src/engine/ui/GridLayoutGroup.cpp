/*
 * Measures and places children in equal cells, in two passes. The horizontal pass only hands out
 * cell widths; the vertical pass counts the cells, aligns the block of used cells and sets both
 * positions of each child. Sizes reported to layout come from the same constraint, and a flexible
 * grid's height follows from the columns that fit its current width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine::ui {

namespace {

// Division rounded up, for a of zero or more and b above zero: 7 children in lines of 3 give (7 +
// 2) / 3 = 3.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

int GridLayoutGroup::count() const {
    return static_cast<int>(layoutChildren().size());
}

// How many cells fit across the rectangle on this axis (at least one).
int GridLayoutGroup::FittingCount(int axis) const {
    const float step = Along(cellSize, axis) + Along(spacing, axis);
    // Avoids dividing by zero or a negative step; the huge count acts as no limit.
    if (step <= 0) return 1 << 20;
    // The last cell has no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell
    // that just fits.
    const float room = ownSize(axis) - paddingAlong(axis) + Along(spacing, axis);
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

GridLayoutGroup::Cells GridLayoutGroup::CountCells(int children) const {
    const int fixed = constraintCountAtLeastOne();
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return {fixed, std::max(1, CeilDiv(children, fixed))};
        case Constraint::FixedRowCount:
            return {std::max(1, CeilDiv(children, fixed)), fixed};
        case Constraint::Flexible:
            break;
    }
    return {FittingCount(0), FittingCount(1)};
}

LayoutGroup::AxisSizes GridLayoutGroup::CalculateAlongAxis(int axis) const {
    const int n = count();
    const int fixed = constraintCountAtLeastOne();
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = fixed;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, fixed);
        } else {
            // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays
            // at one.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, fixed);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = fixed;
        } else {
            // Reads the current width, so the width must be settled before the height is
            // calculated.
            minCells = CeilDiv(n, FittingCount(0));
        }
        preferredCells = minCells;
    }
    auto extent = [&](int cells) {
        return paddingAlong(axis) + (Along(cellSize, axis) + Along(spacing, axis)) * cells -
               Along(spacing, axis);
    };
    return {extent(minCells), extent(preferredCells), 0};
}

// Widths are given in the first pass so that children can lay themselves out horizontally; every
// position waits for the second, when the grid's own height is known.
void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
    const auto children = layoutChildren();
    if (axis == 0) {
        for (RectTransform* child : children) SetChildAlongAxis(*child, 0, 0, cellSize.x);
        return;
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Cells cells = CountCells(n);
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = rowsFirst ? cells.columns : cells.rows;
    const int lines = CeilDiv(n, perLine);
    // Caps the block at the cells in use, so alignment ignores empty ones: room for 5 columns but
    // 3 children gives 3.
    const int columns = rowsFirst ? std::min(cells.columns, n) : std::clamp(cells.columns, 1, lines);
    const int rows = rowsFirst ? std::clamp(cells.rows, 1, lines) : std::min(cells.rows, n);
    const float startX = StartOffset(0, columns * cellSize.x + (columns - 1) * spacing.x);
    const float startY = StartOffset(1, rows * cellSize.y + (rows - 1) * spacing.y);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirrors within the used columns: of 3, column 0 becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * column, cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

}  // namespace engine::ui
