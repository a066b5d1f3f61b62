// The bonuses of the player's team, one value per member type.
#include <vector>

#include "core/game.h"

int Game::getTeam_value(int index) {
  switch (index) {
    case 0:  // architects: wall maximum, in percent
    case 1:  // engineers: wall hit points regained per second at night
    case 2:  // hounds: scavenging yield, in percent
      return game_team_num[index] * 10;
    case 3:  // pilots: air strikes per night
    case 4:  // sappers: mines per night
      return game_team_num[index];
    default:
      return 0;
  }
}
