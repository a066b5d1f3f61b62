// The skeletal animation player on a scene object: plays named animations of a JSON skeleton
// in game time, mirrors horizontally, and tells listeners when a play completes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/component.h"

namespace host {

class SkeletonData;

class SkeletonPlayer : public Component {
 public:
  // Content fields.
  std::string skeleton;   // resource path of the skeleton file, "anim/enemy0"
  std::string animation;  // played from the start with its own repeat setting (may be empty)
  float scale = 1;        // extra drawing scale of the whole skeleton

  // times 1 plays once; -1 uses the animation's own loop flag. An unknown name keeps the pose.
  void play(const std::string& name, int times);
  const std::string& current() const { return current_; }
  void setFlipX(bool flip) { flip_x_ = flip; }
  bool flipX() const { return flip_x_; }

  // Listeners of "complete": called with the name of the animation whose play ended.
  // Adding the same owner again replaces its listener, so it is never called twice.
  using CompleteListener = std::function<void(const std::string& type, const std::string& name)>;
  void addCompleteListener(const void* owner, CompleteListener fn);
  void removeCompleteListener(const void* owner);

  // Host: advances the animation by dt game seconds, firing "complete" events.
  void advance(float dt);

  // The pose for drawing: one entry per attached sprite, in draw order (back to front),
  // in the skeleton's local space (units), before the object's transform and the flip.
  struct Part {
    std::string sprite;
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    float width = 1, height = 1;  // sprite size in units
    float alpha = 1;
  };
  std::vector<Part> pose() const;

  void describe(FieldVisitor& v) override;
  void onAttached() override;
  std::string missingResource() const override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::string current_;
  float time_ = 0;
  bool looping_ = false;
  bool finished_ = false;
  bool flip_x_ = false;
  std::vector<std::pair<const void*, CompleteListener>> listeners_;
};

}  // namespace host
