#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays the children out in cells of one size, filling rows (or columns) from a start corner. The
// number of columns (or rows) is fixed by the constraint, or else as many as fit.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // which way consecutive children go first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayoutAlongAxis(int axis) override;

  protected:
    AxisSizes CalculateAlongAxis(int axis) const override;

  private:
    struct Cells {
        int columns = 1, rows = 1;
    };
    // Columns and rows the children fill, from the constraint or from the room there is.
    Cells CountCells(int children) const;
    int FittingCount(int axis) const;
    int count() const;
    int constraintCountAtLeastOne() const { return constraintCount > 0 ? constraintCount : 1; }
};

}  // namespace engine::ui
