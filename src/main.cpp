// Nightwall: defend the shelter wall through the nights.
#include "core/register_game.h"
#include "host/app/app.h"

int main(int argc, char** argv) {
  registerGame();
  return host::runApp(argc, argv);
}
