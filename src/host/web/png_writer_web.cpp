// Screenshots in a browser, where zlib is not linked: SDL_image's own PNG writer, on the one
// thread a page has. The desktop's banded writer is png_writer_desktop.cpp.
#include <SDL.h>
#include <SDL_image.h>

#include "host/backend/png_writer.h"

namespace host {

bool writePng(const SDL_Surface& frame, const std::string& path, RasterWorkers&, std::string& error) {
  if (IMG_SavePNG(const_cast<SDL_Surface*>(&frame), path.c_str()) == 0) return true;
  error = path + ": " + IMG_GetError();
  return false;
}

}  // namespace host
