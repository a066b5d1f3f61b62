// An ad service event with attachable handlers (one per owner), fired on the main thread.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host {

struct AdEventArgs {
  std::string message;  // the failure reason for failed-to-load, else empty
};

class AdEvent {
 public:
  using Handler = std::function<void(const void* sender, const AdEventArgs& args)>;
  void attach(const void* owner, Handler h);  // replaces that owner's earlier handler
  void detach(const void* owner);
  void fire(const void* sender, const AdEventArgs& args) const;
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
};

}  // namespace host
