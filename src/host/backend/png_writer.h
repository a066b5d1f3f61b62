// Saves a frame as a PNG in about the time it takes to draw one: the rows are filtered and
// deflated in bands on the raster workers (each band ends on a byte boundary, so the bands join
// into one zlib stream), quickly rather than tightly, and as RGB when every pixel is opaque.
#pragma once
#include <string>

struct SDL_Surface;

namespace host {

class RasterWorkers;

// Writes an ARGB8888 surface to path. False with a message naming the path when it cannot.
bool writePng(const SDL_Surface& frame, const std::string& path, RasterWorkers& workers, std::string& error);

}  // namespace host
