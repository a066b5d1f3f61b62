// A uniform grid over the battlefield holding one layer's trigger areas, rebuilt each step.
// Small areas sit in the cells they cover; areas spanning many cells wait in a side list that
// every query tests once, so they are neither inserted into dozens of cells nor met twice.
#pragma once
#include <cstdint>
#include <vector>

#include "host/physics/world_shape.h"

namespace host {

class TriggerGrid {
 public:
  // Files the boxes by index; the grid refers to them until the next build.
  void build(const std::vector<Aabb>& boxes);
  // Calls fn(index) once for each filed box that may overlap the query box (the caller tests).
  template <class Fn>
  void query(const Aabb& box, Fn&& fn);

  // The grid covers the battlefield with some margin; boxes beyond it fall into the border cells.
  static constexpr float kMinX = -8, kMinY = -6, kCell = 1;
  static constexpr int kColumns = 16, kRows = 10;
  static constexpr int kMaxCellsPerBox = 12;  // above this a box goes to the side list

 private:
  struct CellRange {
    int x0, y0, x1, y1;
    int cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
  };
  static CellRange cellsOf(const Aabb& box);

  std::vector<CellRange> ranges_;     // per box, from the last build
  std::vector<uint32_t> cell_start_;  // per cell, into entries_; one extra at the end
  std::vector<uint32_t> fill_;        // build scratch: the next free entry per cell
  std::vector<uint32_t> entries_;     // box indices, cell by cell
  std::vector<uint32_t> large_;       // boxes kept out of the cells
  std::vector<uint32_t> seen_;        // per box: the last query that reported it
  uint32_t query_id_ = 0;
};

template <class Fn>
void TriggerGrid::query(const Aabb& box, Fn&& fn) {
  ++query_id_;
  CellRange r = cellsOf(box);
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) {
      int cell = y * kColumns + x;
      for (uint32_t e = cell_start_[cell]; e < cell_start_[cell + 1]; ++e) {
        uint32_t index = entries_[e];
        if (seen_[index] == query_id_) continue;
        seen_[index] = query_id_;
        fn(index);
      }
    }
  for (uint32_t index : large_) fn(index);
}

}  // namespace host
