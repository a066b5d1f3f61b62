// TEMPORARY placeholder until the skeleton player lands.
#include "host/anim/skeleton_player.h"

namespace host {
void SkeletonPlayer::play(const std::string& name, int) { current_ = name; }
void SkeletonPlayer::addCompleteListener(const void* owner, CompleteListener fn) {
  listeners_.push_back({owner, std::move(fn)});
}
void SkeletonPlayer::removeCompleteListener(const void*) {}
void SkeletonPlayer::advance(float) {}
std::vector<SkeletonPlayer::Part> SkeletonPlayer::pose() const { return {}; }
void SkeletonPlayer::describe(FieldVisitor& v) {
  v.field("skeleton", skeleton);
  v.field("animation", animation);
  v.field("scale", scale);
}
void SkeletonPlayer::onAttached() {}
std::string SkeletonPlayer::missingResource() const { return {}; }
}  // namespace host
