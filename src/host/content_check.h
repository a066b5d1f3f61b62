// The start-up check of everything the game can reach: every scene and template built as the
// game would build it, every skeleton read, every button's handler known, every resource the
// code names present. One clear message (a ContentError) before anything plays.
#pragma once
#include <initializer_list>
#include <set>
#include <string>

namespace host {

// The templates and sprites the game's code names by path (a scene names its own); the game
// declares them when it registers, so a missing file is found at start, not mid-night.
class ContentNeeds {
 public:
  static ContentNeeds& instance();
  void templates(std::initializer_list<std::string> paths) { templates_.insert(paths.begin(), paths.end()); }
  void sprites(std::initializer_list<std::string> paths) { sprites_.insert(paths.begin(), paths.end()); }
  // "prefix0" to "prefix<count - 1>": a family such as "Pre/enemy" 0 to 5.
  void templateFamily(const std::string& prefix, int count);
  void spriteFamily(const std::string& prefix, int count);
  const std::set<std::string>& templatePaths() const { return templates_; }
  const std::set<std::string>& spritePaths() const { return sprites_; }

 private:
  std::set<std::string> templates_, sprites_;
};

// Checks the running engine's assets: every scene under scenes/, every template under Pre/,
// every skeleton under anim/, the handlers of every button they hold and the content the
// code names. Throws ContentError at the first fault, naming the file and the place.
void checkReachableContent();

}  // namespace host
