// The skeletal animation player on a scene object: plays named animations of a JSON skeleton
// in game time, mirrors horizontally, and tells listeners when a play completes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/anim/skeleton_data.h"
#include "host/anim/skeleton_pose.h"
#include "host/component.h"
#include "host/fields.h"

namespace host {

class SkeletonPlayer : public Component {
 public:
  // Content fields.
  std::string skeleton;   // resource path of the skeleton file, "anim/enemy0"
  std::string animation;  // played from the start with its own repeat setting (may be empty)
  float scale = 1;        // extra drawing scale of the whole skeleton

  // Starts the named animation from its first frame, even when it is already playing.
  // times 1 plays once, n > 1 n times in a row; -1 (or any count below 1) uses the
  // animation's own loop flag. An unknown name keeps the current play and pose untouched.
  void play(const std::string& name, int times);
  // The animation last started ("" before any).
  const std::string& current() const { return current_; }
  // True once a play that does not loop has ended; the pose then holds its last frame.
  bool finished() const { return finished_; }
  void setFlipX(bool flip) { flip_x_ = flip; }
  bool flipX() const { return flip_x_; }

  // Listeners of "complete": called with the name of the animation whose play ended.
  // Adding the same owner again replaces its listener, so it is never called twice.
  // A listener may play another animation (the remaining listeners are then not told about
  // the old one), add or remove listeners, or destroy the object.
  using CompleteListener = std::function<void(const std::string& type, const std::string& name)>;
  void addCompleteListener(const void* owner, CompleteListener fn);
  void removeCompleteListener(const void* owner);

  // Host: advances the animation by dt game seconds, firing "complete" at most once per play.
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
  // pose() with the `scale` field and the flip applied (a flip negates each part's x and
  // rotation and mirrors its sprite): what the renderer places with the object's transform.
  std::vector<Part> drawnPose() const;
  // The same into `parts`, whose room (and the room of its sprite names) is kept from call to
  // call, so that drawing a frame allocates nothing.
  void drawnPose(std::vector<Part>& parts) const;

  void describe(FieldVisitor& v) override;
  // Loads the skeleton (ContentError on bad content) and starts `animation` if it is set.
  void onAttached() override;
  std::string missingResource() const override;

 private:
  using Listeners = std::vector<std::pair<const void*, CompleteListener>>;
  void completePlay();
  Listeners::iterator findListener(const void* owner);
  void poseInto(std::vector<Part>& parts) const;

  std::shared_ptr<const SkeletonData> data_;
  const SkeletonData::Animation* playing_ = nullptr;  // inside data_
  std::string current_;
  float time_ = 0;       // seconds into the current pass
  int passes_left_ = 0;  // passes still to play, this one included; -1 loops for ever
  bool finished_ = false;
  unsigned play_serial_ = 0;  // counts plays, so a listener that starts a new one is noticed
  bool flip_x_ = false;
  Listeners listeners_;
  mutable std::vector<BonePose> bones_;  // room for posing, kept between poses
  std::vector<const void*> completing_;  // the owners told of a play's end, kept likewise
};

}  // namespace host
