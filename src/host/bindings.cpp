#include "host/bindings.h"

#include <charconv>
#include <cmath>

#include "host/base/quoted.h"
#include "host/templates.h"

namespace host {

Handlers& Handlers::instance() {
  static Handlers h;
  return h;
}

bool Handlers::call(const std::string& name, SceneObject& button, int index) const {
  auto it = entries_.find(name);
  return it != entries_.end() && it->second(button, index);
}

Operations& Operations::instance() {
  static Operations o;
  return o;
}

bool Operations::call(const std::string& name, const std::vector<double>& args, std::string& error) const {
  error = "unknown operation " + quoted(name);
  for (auto& e : entries_) {
    if (e.name != name) continue;
    std::string why;
    if (e.fn(args, why)) return true;
    error = name + ": " + why;
  }
  return false;
}

std::string Operations::shortNumber(double v) {
  char text[64];
  // Decimal as the script wrote it, unless it is so long that an exponent reads better.
  auto format = std::fabs(v) < 1e21 ? std::chars_format::fixed : std::chars_format::general;
  auto [end, ec] = std::to_chars(text, text + sizeof text, v, format);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}

bool Operations::templatesExist(const std::vector<TemplateIndexArgument>& indexes, const std::vector<double>& args,
                                std::string& error) {
  for (const TemplateIndexArgument& index : indexes) {
    const std::string path = index.prefix + std::to_string(static_cast<long long>(args[index.position]));
    if (assetFileExists(path + ".json")) continue;
    error = "argument " + std::to_string(index.position + 1) + " (" + index.name + ") names no template: there is no " +
            quoted(path);
    return false;
  }
  return true;
}

RecordDumps& RecordDumps::instance() {
  static RecordDumps r;
  return r;
}

}  // namespace host
