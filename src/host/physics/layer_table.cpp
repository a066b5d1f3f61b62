/*
 * Builds the symmetric matrix that says which physics layers meet, from lists in code or from a
 * JSON file. Loading parses the file, reads the names and the pairs, and passes both to the same
 * constructor that code uses, so both routes get the same name checks. A layer's index is its
 * position in the name list, and the matrix, the per-layer flags and the pair list all use that
 * index.
 */
#include "host/physics/layer_table.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/content_error.h"

namespace host {

LayerTable::LayerTable() : LayerTable({"default"}, {{"default", "default"}}) {}

LayerTable::LayerTable(const std::vector<std::string>& names,
                       const std::vector<std::pair<std::string, std::string>>& meeting)
    : names_(names) {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].empty()) throw ContentError("a physics layer has an empty name");
    // The search covers just the names before i, so getting back begin() + i means no earlier name
    // is equal.
    if (std::find(names_.begin(), names_.begin() + i, names_[i]) != names_.begin() + i)
      throw ContentError("physics layer \"" + names_[i] + "\" is listed twice");
  }
  int n = count();
  meet_.assign(static_cast<size_t>(n) * n, false);
  meets_any_.assign(n, false);
  for (const auto& [first, second] : meeting) {
    int a = indexOf(first), b = indexOf(second);
    if (a < 0) throw ContentError("\"meet\" names unknown physics layer \"" + first + "\"");
    if (b < 0) throw ContentError("\"meet\" names unknown physics layer \"" + second + "\"");
    // Ordering the pair makes ["a", "b"] and ["b", "a"] one entry. With three layers, indices 1
    // and 0 become (0, 1) and set cells 0*3+1 = 1 and 1*3+0 = 3.
    if (a > b) std::swap(a, b);
    // A pair listed twice, in either order, must enter pairs_ once, as meetingPairs() promises.
    if (meet_[a * n + b]) continue;
    meet_[a * n + b] = meet_[b * n + a] = true;
    meets_any_[a] = meets_any_[b] = true;
    pairs_.push_back({a, b});
  }
}

int LayerTable::indexOf(const std::string& name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

namespace {

std::vector<std::string> readLayerNames(const nlohmann::json& doc) {
  auto it = doc.find("layers");
  if (it == doc.end() || !it->is_array()) throw ContentError("\"layers\" must be an array of layer names");
  std::vector<std::string> names;
  for (const auto& n : *it) {
    if (!n.is_string()) throw ContentError("\"layers\" must hold texts only");
    names.push_back(n.get<std::string>());
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> readMeetingPairs(const nlohmann::json& doc) {
  std::vector<std::pair<std::string, std::string>> pairs;
  auto it = doc.find("meet");
  if (it == doc.end()) return pairs;  // nothing meets
  if (!it->is_array()) throw ContentError("\"meet\" must be an array of [layer, layer] pairs");
  for (const auto& p : *it) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
      throw ContentError("every entry of \"meet\" must be a pair of layer names, not " + p.dump());
    pairs.push_back({p[0].get<std::string>(), p[1].get<std::string>()});
  }
  return pairs;
}

}  // namespace

LayerTable LayerTable::load(const std::string& json_file) {
  std::ifstream in(json_file);
  if (!in) return LayerTable();
  try {
    nlohmann::json doc;
    try {
      // Parser errors become ContentError here so that the outer catch can add the file name to
      // them as well.
      doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
      throw ContentError(std::string("malformed JSON: ") + e.what());
    }
    if (!doc.is_object()) throw ContentError("the file must hold one JSON object");
    // Unknown keys are refused, so a misspelt "meet" fails loudly instead of leaving no layers
    // meeting.
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "layers" && it.key() != "meet") throw ContentError("unknown key \"" + it.key() + "\"");
    return LayerTable(readLayerNames(doc), readMeetingPairs(doc));
  } catch (const ContentError& e) {
    throw ContentError(json_file + ": " + e.what());
  }
}

}  // namespace host
