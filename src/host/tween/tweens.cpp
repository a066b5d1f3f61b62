// TEMPORARY placeholder until the tweens land.
#include "host/tween/tweens.h"

namespace host {
struct Tweens::Impl {};
Tweens::Tweens() : impl_(std::make_unique<Impl>()) {}
Tweens::~Tweens() = default;
void Tweens::moveWorldY(SceneObject&, float, float) {}
void Tweens::scaleTo(SceneObject&, Vec3, float) {}
void Tweens::pause(SceneObject&) {}
void Tweens::advance(float) {}
void Tweens::clear() {}
int Tweens::running() const { return 0; }
}  // namespace host
