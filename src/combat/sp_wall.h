// One barricade of the shelter wall. Its picture, a child so that it can shake while the
// wall's own areas and colliders stay put, shows how battered the wall is and jolts with a
// thud when an enemy's blow lands on it.
#pragma once
#include <string>
#include <vector>

#include "host/audio/audio_source.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/ui/widgets.h"

class SpWall : public host::Component {
 public:
  host::Ref<host::SpriteRenderer> picture;
  std::vector<std::string> wear_sprites;   // whole to ruined, picked by the wall's hit points
  host::Ref<host::AudioSource> as_struck;  // the thud of a blow (optional)

  // Shows the picture for the wall's hit points as a fraction (0 to 1) of its maximum.
  void showWear(float hp_fraction);
  // A blow landed: a short shake of the picture in game time, and the thud.
  void jolt();
  void onCreate() override;
  ~SpWall() override;
  void fixedTick() override;
  void describe(host::FieldVisitor& v) override;

 private:
  float shaking_for_ = -1;  // game seconds since the blow; below 0 at rest
  float since_thud_ = 1;
  float rest_x_ = 0;
};

// Every barricade of the scene shows the wall's hit points.
void showWallWear(float hp_fraction);
// The barricade standing nearest world x takes a blow.
void joltWallNear(float x);
