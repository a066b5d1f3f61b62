#include "host/component_list.h"

#include <algorithm>

namespace host {

namespace {
// Below this many removed entries a pass simply steps over them.
constexpr size_t kCompactAfter = 64;
}  // namespace

void ComponentList::add(SceneObject& object, Component& component) {
  const auto& all = object.components();
  uint32_t index = 0;
  while (index < all.size() && all[index].get() != &component) ++index;
  added_.push_back({object.treeOrder(), index, &object, &component});
}

void ComponentList::remove(const SceneObject& object) {
  auto gone = [&](std::vector<Entry>& list, size_t* count) {
    for (Entry& e : list)
      if (e.object == &object && e.component) {
        e.component = nullptr;
        if (count) ++*count;
      }
  };
  if (keys_stale_) {
    // Keys out of date: no search by key, look at every entry.
    gone(entries_, &removed_);
  } else {
    Entry probe{object.treeOrder(), 0, nullptr, nullptr};
    auto it = std::lower_bound(entries_.begin(), entries_.end(), probe);
    for (; it != entries_.end() && it->key == probe.key; ++it)
      if (it->object == &object && it->component) {
        it->component = nullptr;
        ++removed_;
      }
  }
  gone(added_, nullptr);
}

void ComponentList::settle() {
  if (keys_stale_) rekey();
  if (!added_.empty()) mergeAdded();
  if (removed_ >= kCompactAfter) compact();
}

void ComponentList::clear() {
  entries_.clear();
  added_.clear();
  removed_ = 0;
  keys_stale_ = order_stale_ = false;
}

void ComponentList::rekey() {
  compact();
  for (Entry& e : entries_) e.key = e.object->treeOrder();
  if (order_stale_) std::stable_sort(entries_.begin(), entries_.end());
  keys_stale_ = order_stale_ = false;
}

// New entries mostly belong at the end of one stretch (objects made under the same layer): they
// are merged from the back, so only the entries after the first of them move.
void ComponentList::mergeAdded() {
  for (Entry& e : added_)
    if (e.component) e.key = e.object->treeOrder();
  added_.erase(std::remove_if(added_.begin(), added_.end(), [](const Entry& e) { return !e.component; }),
               added_.end());
  std::sort(added_.begin(), added_.end());
  size_t old_size = entries_.size();
  entries_.resize(old_size + added_.size());
  auto write = entries_.end();
  auto old_end = entries_.begin() + static_cast<ptrdiff_t>(old_size);
  for (auto add = added_.end(); add != added_.begin();) {
    if (old_end != entries_.begin() && add[-1] < old_end[-1])
      *--write = *--old_end;
    else
      *--write = *--add;
  }
  added_.clear();
}

void ComponentList::compact() {
  if (removed_ == 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
                 entries_.end());
  removed_ = 0;
}

}  // namespace host
