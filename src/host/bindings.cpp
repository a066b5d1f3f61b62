/*
 * Runs game code by registered name, from process-wide tables. Handlers keep one function per
 * name; operations keep a list in which a name may recur, and each entry checks its own arguments
 * before calling its target.
 */
#include "host/bindings.h"

#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "host/base/quoted.h"
#include "host/templates.h"

namespace host {

Handlers& Handlers::instance() {
  static Handlers h;
  return h;
}

bool Handlers::call(const std::string& name, SceneObject& button, int index) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  if (press_listener_) press_listener_();
  return it->second(button, index);
}

Operations& Operations::instance() {
  static Operations o;
  return o;
}

bool Operations::call(const std::string& name, const std::vector<double>& args, std::string& error) const {
  error = "unknown operation " + quoted(name);
  // Entries sharing a name are tried in order of registration: the first success ends the search,
  // and if all fail the last one's reason is reported.
  for (auto& e : entries_) {
    if (e.name != name) continue;
    std::string why;
    if (e.fn(args, why)) return true;
    error = name + ": " + why;
  }
  return false;
}

std::string Operations::shortNumber(double v) {
  // The fewest significant digits that read back as the same number (a point, never a comma).
  std::ostringstream out;
  out.imbue(std::locale::classic());
  // 0.25 fails at one digit and stops at two; max_digits10 digits are enough for any finite
  // double.
  for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
    out.str("");
    out << std::setprecision(digits) << v;
    std::istringstream back(out.str());
    back.imbue(std::locale::classic());
    double read = 0;
    if (back >> read && read == v) break;
  }
  return out.str();
}

bool Operations::templatesExist(const std::vector<TemplateIndexArgument>& indexes, const std::vector<double>& args,
                                std::string& error) {
  for (const TemplateIndexArgument& index : indexes) {
    // checkedInvoke has matched count and ranges before this runs, so the cast is in range; prefix
    // "Pre/boss" with 1 looks for "Pre/boss1.json".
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
