#include "host/backend/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/backend/raster_workers.h"

namespace host {

namespace {

constexpr int kRowsPerBand = 32;  // at least: a band much smaller than that compresses badly
constexpr uint8_t kSubFilter = 1;  // each byte less the same channel of the pixel on its left

// One band of rows, filtered and deflated, with the checksums that join it to the others.
struct Band {
  std::vector<uint8_t> deflated;
  uLong adler = 1;  // of the filtered rows
  uLong raw_size = 0;
  bool ok = false;
};

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

bool allOpaque(const SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
    uint32_t alpha = 0xff000000u;
    for (int x = 0; x < s.w; ++x) alpha &= row[x];
    if (alpha != 0xff000000u) return false;
  }
  return true;
}

// The rows [first, end) as PNG scanlines (a filter byte, then R, G, B and perhaps A).
void filterRows(const SDL_Surface& s, int first, int end, int channels, std::vector<uint8_t>& out) {
  const size_t line = 1 + static_cast<size_t>(s.w) * channels;
  out.resize(line * (end - first));
  uint8_t* at = out.data();
  for (int y = first; y < end; ++y, at += line) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
    at[0] = kSubFilter;
    uint8_t left[4] = {0, 0, 0, 0};
    uint8_t* o = at + 1;
    for (int x = 0; x < s.w; ++x, o += channels) {
      uint32_t p = row[x];
      uint8_t c[4] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                      static_cast<uint8_t>(p >> 24)};
      for (int k = 0; k < channels; ++k) {
        o[k] = static_cast<uint8_t>(c[k] - left[k]);
        left[k] = c[k];
      }
    }
  }
}

// Raw deflate of one band; the last band finishes the stream, the others end on a byte boundary.
void deflateBand(const std::vector<uint8_t>& rows, bool last, Band& band) {
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
  band.deflated.resize(deflateBound(&z, rows.size()) + 16);
  z.next_in = const_cast<Bytef*>(rows.data());
  z.avail_in = static_cast<uInt>(rows.size());
  z.next_out = band.deflated.data();
  z.avail_out = static_cast<uInt>(band.deflated.size());
  int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  band.ok = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0;
  band.deflated.resize(z.total_out);
  deflateEnd(&z);
  band.adler = adler32(1, rows.data(), static_cast<uInt>(rows.size()));
  band.raw_size = rows.size();
}

// A chunk: length, type, data and the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<const std::vector<uint8_t>*>& parts) {
  uint32_t length = 0;
  for (const auto* p : parts) length += static_cast<uint32_t>(p->size());
  putBigEndian(out, length);
  size_t type_at = out.size();
  out.insert(out.end(), type, type + 4);
  uLong crc = crc32(0, out.data() + type_at, 4);
  for (const auto* p : parts) {
    out.insert(out.end(), p->begin(), p->end());
    crc = crc32(crc, p->data(), static_cast<uInt>(p->size()));
  }
  putBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool writePng(const SDL_Surface& frame, const std::string& path, RasterWorkers& workers, std::string& error) {
  const int channels = allOpaque(frame) ? 3 : 4;
  const int bands = std::clamp(frame.h / kRowsPerBand, 1, workers.threads() * 2);
  const int rows_per_band = (frame.h + bands - 1) / bands;
  std::vector<Band> deflated(bands);
  workers.run(bands, [&](int i) {
    int first = i * rows_per_band, end = std::min(frame.h, first + rows_per_band);
    std::vector<uint8_t> rows;
    filterRows(frame, first, end, channels, rows);
    deflateBand(rows, i == bands - 1, deflated[i]);
  });

  std::vector<uint8_t> header{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  putBigEndian(ihdr, static_cast<uint32_t>(frame.w));
  putBigEndian(ihdr, static_cast<uint32_t>(frame.h));
  ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(channels == 3 ? 2 : 6), 0, 0, 0});  // depth, colour type
  putChunk(header, "IHDR", {&ihdr});

  // The zlib stream: its header (fastest compression), the bands, and the checksum of all rows.
  std::vector<uint8_t> zlib_head{0x78, 0x01}, zlib_tail;
  std::vector<const std::vector<uint8_t>*> idat{&zlib_head};
  uLong adler = 1;
  for (const Band& b : deflated) {
    if (!b.ok) {
      error = "cannot write the screenshot " + path + ": compression failed";
      return false;
    }
    idat.push_back(&b.deflated);
    adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.raw_size));
  }
  putBigEndian(zlib_tail, static_cast<uint32_t>(adler));
  idat.push_back(&zlib_tail);
  std::vector<uint8_t> file;
  file.swap(header);
  putChunk(file, "IDAT", idat);
  putChunk(file, "IEND", {});

  FILE* out = std::fopen(path.c_str(), "wb");
  bool written = out && std::fwrite(file.data(), 1, file.size(), out) == file.size();
  int why = errno;
  if (out && std::fclose(out) != 0 && written) written = false, why = errno;
  if (written) return true;
  error = "cannot write the screenshot " + path + ": " + std::strerror(why);
  return false;
}

}  // namespace host
