#include "core/game_bindings.h"

int main() {
  registerGame();
  return 0;
}
