// TEMPORARY placeholder until the SQLite store lands.
#include "host/store/key_value_store.h"

namespace host {
struct KeyValueStore::Impl {
  std::map<std::string, int32_t> values;
};
KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}
KeyValueStore::~KeyValueStore() = default;
std::string KeyValueStore::open(const std::string&) { return {}; }
int32_t KeyValueStore::get(const std::string& key, int32_t def) const {
  auto it = impl_->values.find(key);
  return it == impl_->values.end() ? def : it->second;
}
void KeyValueStore::set(const std::string& key, int32_t v) { impl_->values[key] = v; }
std::map<std::string, int32_t> KeyValueStore::all() const { return impl_->values; }
}  // namespace host
