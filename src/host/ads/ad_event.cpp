/*
 * Keeps handlers in a list keyed by owner address and calls them in list order.
 */
#include "host/ads/ad_event.h"

#include <algorithm>
#include <type_traits>

namespace host {

void AdEvent::attach(const void* owner, Handler h) {
  for (auto& [o, fn] : handlers_)
    if (o == owner) {
      // Replacing in place keeps the owner's position in the firing order.
      fn = std::move(h);
      return;
    }
  handlers_.push_back({owner, std::move(h)});
}

void AdEvent::detach(const void* owner) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [&](auto& p) { return p.first == owner; }),
                  handlers_.end());
}

void AdEvent::fire(const void* sender, const AdEventArgs& args) const {
  // A handler may detach handlers; run over a copy.
  auto copy = handlers_;
  // A handler detached during this loop still runs this time.
  for (auto& [owner, fn] : copy) fn(sender, args);
}

}  // namespace host
