// Writes every sound of the game as 44.1 kHz 16-bit mono WAV files into a directory:
//   nightwall_soundgen assets/sounds
#include <cstdio>
#include <string>

#include "music.h"
#include "sfx.h"
#include "stings.h"
#include "synth.h"
#include "ui_sounds.h"
#include "wav.h"

// Exits 2 on a wrong argument count, 1 if a file could not be written, and 0 otherwise. The output
// directory must already exist, since opening a file does not create it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nightwall_soundgen <output directory>\n");
    return 2;
  }
  using namespace soundgen;
  // Pairs a base file name with the generator that fills it; a new sound needs only a row here.
  struct Item { const char* name; Buffer (*make)(); };
  const Item items[] = {{"as_shoot", gunshot}, {"as_dead", enemyDeath}, {"as_bomb", explosion},
                        {"as_fly", flyBy},     {"ui_click", click},     {"as_fight", battleMusic},
                        {"as_room", shelterMusic}, {"as_wall", wallThud},   {"as_day", dayCall},
                        {"as_night", nightHorn},   {"as_warn", bossAlarm},  {"as_lose", defeat},
                        {"as_note", messageNote},  {"as_reward", rewardChime}, {"as_deny", denyBuzz}};
  int failed = 0;
  for (const Item& it : items) {
    std::string path = std::string(argv[1]) + "/" + it.name + ".wav";
    Buffer b = it.make();
    if (!writeWav(path, b)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failed;
      // One failed file does not stop the remaining sounds.
      continue;
    }
    // The cast keeps the fraction: 35280 samples print as 0.80 s.
    std::printf("%s: %.2f s\n", path.c_str(), double(b.size()) / kRate);
  }
  return failed ? 1 : 0;
}
