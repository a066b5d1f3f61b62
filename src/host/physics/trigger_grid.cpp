#include "host/physics/trigger_grid.h"

#include <cmath>

namespace host {

namespace {
// The cell index along one axis; far-away (or broken) coordinates land in the border cells.
int cellAlong(float coordinate, float origin, float cell, int count) {
  float c = std::floor((coordinate - origin) / cell);
  if (!(c >= 0)) return 0;
  if (c >= count - 1) return count - 1;
  return static_cast<int>(c);
}
}  // namespace

TriggerGrid::CellRange TriggerGrid::cellsOf(const Aabb& box) {
  return {cellAlong(box.min_x, kMinX, kCell, kColumns), cellAlong(box.min_y, kMinY, kCell, kRows),
          cellAlong(box.max_x, kMinX, kCell, kColumns), cellAlong(box.max_y, kMinY, kCell, kRows)};
}

void TriggerGrid::build(const std::vector<Aabb>& boxes) {
  constexpr int kCells = kColumns * kRows;
  cell_start_.assign(kCells + 1, 0);
  large_.clear();
  ranges_.resize(boxes.size());
  seen_.assign(boxes.size(), query_id_);  // the next query has a newer id

  // Count the boxes per cell, then place them: a counting sort by cell.
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    CellRange& r = ranges_[i];
    r = cellsOf(boxes[i]);
    if (r.cells() > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) ++cell_start_[y * kColumns + x + 1];
  }
  for (int c = 0; c < kCells; ++c) cell_start_[c + 1] += cell_start_[c];
  entries_.resize(cell_start_[kCells]);
  fill_.assign(cell_start_.begin(), cell_start_.end() - 1);
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    const CellRange& r = ranges_[i];
    if (r.cells() > kMaxCellsPerBox) continue;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) entries_[fill_[y * kColumns + x]++] = i;
  }
}

}  // namespace host
