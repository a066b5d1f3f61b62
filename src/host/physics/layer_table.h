// The physics layers by name and which pairs of them meet. Trigger areas meet areas and solid
// colliders meet colliders only on meeting layers; everything else is never even tested.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace host {

class LayerTable {
 public:
  // A single "default" layer that meets itself: the table used when no layer file exists.
  LayerTable();
  // Throws ContentError naming an empty, repeated or unknown layer name.
  LayerTable(const std::vector<std::string>& names,
             const std::vector<std::pair<std::string, std::string>>& meeting);
  // Reads {"layers": [...], "meet": [["a", "b"], ...]}; a missing file gives the default
  // table; a malformed one throws ContentError naming the file and the fault.
  static LayerTable load(const std::string& json_file);

  int count() const { return static_cast<int>(names_.size()); }
  int indexOf(const std::string& name) const;  // -1 when unknown
  bool meets(int a, int b) const { return meet_[a * count() + b]; }
  // Each meeting pair once, as (a, b) with a <= b.
  const std::vector<std::pair<int, int>>& meetingPairs() const { return pairs_; }
  // Whether the layer meets any layer at all.
  bool meetsAny(int layer) const { return meets_any_[layer]; }

 private:
  std::vector<std::string> names_;
  std::vector<bool> meet_;
  std::vector<bool> meets_any_;
  std::vector<std::pair<int, int>> pairs_;
};

}  // namespace host
