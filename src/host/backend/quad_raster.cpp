#include "host/backend/quad_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host {

namespace {

constexpr int kFraction = 16;            // fixed point bits of texel coordinates
constexpr int32_t kOne = 1 << kFraction;
constexpr int32_t kHalf = kOne / 2;

// What one row of the target reads: texel coordinates (fixed point, from the corner of the
// source rect, between texel centres) at its first pixel and their step per pixel.
struct Span {
  uint32_t* out;
  int count;
  int32_t s, t, s_step, t_step;
};

struct Texels {
  const uint32_t* corner;  // the texel at the source rect's corner
  int pitch;               // in texels
  Color tint;
  bool plain;              // no tint
};

// Four pixels side by side, one in each 32-bit lane; as 16-bit lanes each pixel is two lanes,
// which hold two of its channels (blue and red, or green and alpha) apart so that they can be
// weighted and summed without spilling into each other.
typedef uint32_t Pixels4 __attribute__((vector_size(16)));
typedef int32_t Coords4 __attribute__((vector_size(16)));
typedef uint16_t Lanes8 __attribute__((vector_size(16)));

inline Lanes8 blueRed(Pixels4 c) { return (Lanes8)c & 0xff; }
inline Lanes8 greenAlpha(Pixels4 c) { return (Lanes8)c >> 8; }
// Each pixel's 8-bit value in both of its lanes.
inline Lanes8 bothLanes(Pixels4 v) { return (Lanes8)(v | (v << 16)); }
inline Lanes8 div255(Lanes8 x) { return (x + 1 + (x >> 8)) >> 8; }

// The texels around four sample points (left and right on the upper row, then on the lower)
// and the sample points' fractions between them (0 to 255).
struct Samples4 {
  Pixels4 c00, c10, c01, c11;
  Pixels4 fx, fy;
};

// Four pixels of the picture, filtered, tinted and blended over out[0..3] (straight alpha over:
// the colour by its alpha, what is there by the rest; alpha = a + there's alpha (1 - a)).
[[gnu::always_inline]] inline void overFour(const Texels& tx, const Samples4& in, uint32_t* out) {
  typedef uint64_t Two64 __attribute__((vector_size(16)));
  Two64 any = (Two64)((in.c00 | in.c10 | in.c01 | in.c11) & 0xff000000u);
  if ((any[0] | any[1]) == 0) return;  // nothing of the picture here
  Lanes8 fx = bothLanes(in.fx), fy = bothLanes(in.fy);
  Lanes8 w11 = (fx * fy) >> 8, w10 = fx - w11, w01 = fy - w11, w00 = 256 - fx - fy + w11;  // sum 256
  Lanes8 br = (blueRed(in.c00) * w00 + blueRed(in.c10) * w10 + blueRed(in.c01) * w01 + blueRed(in.c11) * w11) >> 8;
  Lanes8 ga = (greenAlpha(in.c00) * w00 + greenAlpha(in.c10) * w10 + greenAlpha(in.c01) * w01 +
               greenAlpha(in.c11) * w11) >> 8;
  if (!tx.plain) {
    const Color& c = tx.tint;
    br = div255(br * (Lanes8){c.b, c.r, c.b, c.r, c.b, c.r, c.b, c.r});
    ga = div255(ga * (Lanes8){c.g, c.a, c.g, c.a, c.g, c.a, c.g, c.a});
  }
  Pixels4 ga32 = (Pixels4)ga;
  Two64 alphas = (Two64)(ga32 & 0xffff0000u);
  if ((alphas[0] & alphas[1]) == 0x00ff000000ff0000u) {  // all four opaque: they cover what is there
    Pixels4 result = (Pixels4)br | (ga32 << 8);
    __builtin_memcpy(out, &result, sizeof result);
    return;
  }
  Lanes8 alpha = bothLanes(ga32 >> 16), keep = 255 - alpha;
  Lanes8 opaque_ga = (Lanes8)(((Pixels4)ga & 0xffff) | (255u << 16));
  Pixels4 there;
  __builtin_memcpy(&there, out, sizeof there);
  Lanes8 out_br = div255(br * alpha + blueRed(there) * keep);
  Lanes8 out_ga = div255(opaque_ga * alpha + greenAlpha(there) * keep);
  Pixels4 result = (Pixels4)out_br | ((Pixels4)out_ga << 8);
  __builtin_memcpy(out, &result, sizeof result);
}

// Draws a span four pixels at a time; fetch(s, t, whole) gives the samples at the four pixels'
// texel coordinates, whole when they are four steps in a row (at a short end, those past it
// repeat the last pixel's, and the pixels go through a copy).
template <class Fetch>
void spanByFours(const Texels& tx, const Span& sp, Fetch fetch) {
  Coords4 s = {sp.s, sp.s + sp.s_step, sp.s + 2 * sp.s_step, sp.s + 3 * sp.s_step};
  Coords4 t = {sp.t, sp.t + sp.t_step, sp.t + 2 * sp.t_step, sp.t + 3 * sp.t_step};
  int i = 0;
  for (; i + 4 <= sp.count; i += 4, s += 4 * sp.s_step, t += 4 * sp.t_step) overFour(tx, fetch(s, t, true), sp.out + i);
  int n = sp.count - i;
  if (n == 0) return;
  for (int k = n; k < 4; ++k) s[k] = s[n - 1], t[k] = t[n - 1];
  uint32_t end[4] = {};
  __builtin_memcpy(end, sp.out + i, n * sizeof(uint32_t));
  overFour(tx, fetch(s, t, false), end);
  __builtin_memcpy(sp.out + i, end, n * sizeof(uint32_t));
}

inline Pixels4 fraction(Coords4 v) { return ((Pixels4)v >> (kFraction - 8)) & 0xff; }

#if defined(__clang__)
#define NIGHTWALL_SHUFFLE(a, b, ...) __builtin_shufflevector(a, b, __VA_ARGS__)
#else
#define NIGHTWALL_SHUFFLE(a, b, ...) __builtin_shuffle(a, b, (Pixels4){__VA_ARGS__})
#endif

// Two texels side by side (the left and right ones a sample point falls between), for two sample
// points: {left 0, right 0, left 1, right 1}.
inline Pixels4 pairs(const uint32_t* a, const uint32_t* b) {
  uint64_t first, second;
  __builtin_memcpy(&first, a, 8);
  __builtin_memcpy(&second, b, 8);
  typedef uint64_t Two64 __attribute__((vector_size(16)));
  return (Pixels4)(Two64){first, second};
}

// Bilinear everywhere: a turned or stretched picture.
void turnedSpan(const Texels& tx, const Span& sp) {
  const uint32_t* p = tx.corner;
  const int pitch = tx.pitch;
  int32_t s = sp.s, t = sp.t;
  const int32_t ds = sp.s_step, dt = sp.t_step;
  Coords4 s4 = {s, s + ds, s + 2 * ds, s + 3 * ds}, t4 = {t, t + dt, t + 2 * dt, t + 3 * dt};
  int i = 0;
  for (; i + 4 <= sp.count; i += 4, s4 += 4 * ds, t4 += 4 * dt) {
    const uint32_t* q0 = p + (t >> kFraction) * pitch + (s >> kFraction);
    const uint32_t* q1 = p + ((t + dt) >> kFraction) * pitch + ((s + ds) >> kFraction);
    const uint32_t* q2 = p + ((t + 2 * dt) >> kFraction) * pitch + ((s + 2 * ds) >> kFraction);
    const uint32_t* q3 = p + ((t + 3 * dt) >> kFraction) * pitch + ((s + 3 * ds) >> kFraction);
    s += 4 * ds;
    t += 4 * dt;
    Pixels4 top01 = pairs(q0, q1), top23 = pairs(q2, q3);
    Pixels4 bottom01 = pairs(q0 + pitch, q1 + pitch), bottom23 = pairs(q2 + pitch, q3 + pitch);
    Samples4 in{NIGHTWALL_SHUFFLE(top01, top23, 0, 2, 4, 6), NIGHTWALL_SHUFFLE(top01, top23, 1, 3, 5, 7),
                NIGHTWALL_SHUFFLE(bottom01, bottom23, 0, 2, 4, 6), NIGHTWALL_SHUFFLE(bottom01, bottom23, 1, 3, 5, 7),
                fraction(s4), fraction(t4)};
    overFour(tx, in, sp.out + i);
  }
  if (i == sp.count) return;
  Span rest{sp.out + i, sp.count - i, s, t, ds, dt};
  spanByFours(tx, rest, [&](Coords4 s, Coords4 t, bool) {
    Coords4 x = s >> kFraction, y = t >> kFraction;
    const uint32_t* q[4] = {p + y[0] * pitch + x[0], p + y[1] * pitch + x[1], p + y[2] * pitch + x[2],
                            p + y[3] * pitch + x[3]};
    return Samples4{{q[0][0], q[1][0], q[2][0], q[3][0]},
                    {q[0][1], q[1][1], q[2][1], q[3][1]},
                    {q[0][pitch], q[1][pitch], q[2][pitch], q[3][pitch]},
                    {q[0][pitch + 1], q[1][pitch + 1], q[2][pitch + 1], q[3][pitch + 1]},
                    fraction(s), fraction(t)};
  });
}

// A picture that is not turned: the two rows it reads and their weight stay the same along the row.
void uprightSpan(const Texels& tx, const Span& sp) {
  const uint32_t* r0 = tx.corner + (sp.t >> kFraction) * tx.pitch;
  const uint32_t* r1 = r0 + tx.pitch;
  const Pixels4 fy = fraction(Coords4{sp.t, sp.t, sp.t, sp.t});
  spanByFours(tx, sp, [&](Coords4 s, Coords4, bool) {
    Coords4 x = s >> kFraction;
    return Samples4{{r0[x[0]], r0[x[1]], r0[x[2]], r0[x[3]]},
                    {r0[x[0] + 1], r0[x[1] + 1], r0[x[2] + 1], r0[x[3] + 1]},
                    {r1[x[0]], r1[x[1]], r1[x[2]], r1[x[3]]},
                    {r1[x[0] + 1], r1[x[1] + 1], r1[x[2] + 1], r1[x[3] + 1]},
                    fraction(s), fy};
  });
}

// An upright picture at one texel per pixel, on texel centres across: only the rows blend.
void alignedSpan(const Texels& tx, const Span& sp) {
  const uint32_t* r0 = tx.corner + (sp.t >> kFraction) * tx.pitch;
  const uint32_t* r1 = r0 + tx.pitch;
  const Pixels4 fy = fraction(Coords4{sp.t, sp.t, sp.t, sp.t});
  spanByFours(tx, sp, [&](Coords4 s, Coords4, bool whole) {
    Coords4 x = s >> kFraction;
    Pixels4 top = {r0[x[0]], r0[x[1]], r0[x[2]], r0[x[3]]}, bottom;
    if (whole) {  // four texels side by side
      __builtin_memcpy(&top, r0 + x[0], sizeof top);
      __builtin_memcpy(&bottom, r1 + x[0], sizeof bottom);
    } else {
      bottom = Pixels4{r1[x[0]], r1[x[1]], r1[x[2]], r1[x[3]]};
    }
    return Samples4{top, top, bottom, bottom, Pixels4{}, fy};
  });
}

// The pixels [first, last] of a row whose centres map inside [0, size) along one texel axis,
// where the axis reads `at` at the row's x = 0 centre and grows by `per_pixel` (1 / per_pixel
// is `inverse`).
// The smallest whole number at or above v (v well inside the range of int).
inline int ceilToInt(float v) {
  int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}

[[gnu::always_inline]] inline void keepInside(float at, float per_pixel, float inverse, float size, int& first,
                                              int& last) {
  if (per_pixel == 0) {
    if (at < 0 || at >= size) first = 1, last = 0;
    return;
  }
  float a = -at * inverse, b = (size - at) * inverse;
  if (a > b) std::swap(a, b);
  // Far outside the screen is as good as its edge.
  first = std::max(first, ceilToInt(std::max(a, -1e6f)));
  last = std::min(last, ceilToInt(std::min(b, 1e6f)) - 1);
}

inline int32_t toFixed(float v) {
  float f = v * kOne;
  return static_cast<int32_t>(f < 0 ? f - 0.5f : f + 0.5f);
}

}  // namespace

bool rasterFormat(uint32_t format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

void rasterQuad(const RasterTarget& target, const RasterSource& source, ScreenPoint top_left, ScreenPoint top_right,
                ScreenPoint bottom_left, Color tint) {
  const float w = source.x1 - source.x0, h = source.y1 - source.y0;
  if (!(w > 0) || !(h > 0) || source.rect.w <= 0 || source.rect.h <= 0 || tint.a == 0) return;
  // Screen = top_left + s * across + t * down, for texel coordinates s, t; and back again.
  const float ax = (top_right.x - top_left.x) / w, ay = (top_right.y - top_left.y) / w;
  const float dx = (bottom_left.x - top_left.x) / h, dy = (bottom_left.y - top_left.y) / h;
  const float det = ax * dy - ay * dx;
  if (std::fabs(det) < 1e-9f) return;
  const float s_x = dy / det, s_y = -dx / det, t_x = -ay / det, t_y = ax / det;
  const float s_inverse = s_x != 0 ? 1 / s_x : 0, t_inverse = t_x != 0 ? 1 / t_x : 0;

  ScreenPoint bottom_right{top_right.x + bottom_left.x - top_left.x, top_right.y + bottom_left.y - top_left.y};
  float min_x = std::min({top_left.x, top_right.x, bottom_left.x, bottom_right.x});
  float max_x = std::max({top_left.x, top_right.x, bottom_left.x, bottom_right.x});
  float min_y = std::min({top_left.y, top_right.y, bottom_left.y, bottom_right.y});
  float max_y = std::max({top_left.y, top_right.y, bottom_left.y, bottom_right.y});
  const SDL_Rect& clip = target.clip;
  int y0 = std::max(clip.y, static_cast<int>(std::floor(min_y)));
  int y1 = std::min(clip.y + clip.h - 1, static_cast<int>(std::ceil(max_y)));
  int x_first = std::max(clip.x, static_cast<int>(std::floor(min_x)));
  int x_last = std::min(clip.x + clip.w - 1, static_cast<int>(std::ceil(max_x)));
  if (y0 > y1 || x_first > x_last) return;

  const int source_pitch = source.pixels->pitch / 4;
  Texels texels{static_cast<const uint32_t*>(source.pixels->pixels) +
                    static_cast<ptrdiff_t>(source.rect.y) * source_pitch + source.rect.x,
                source_pitch, tint, tint == Color{}};
  // Texel coordinates count from the rect's corner, between texel centres: -0.5 to size - 0.5,
  // the half texels beyond read the gutter.
  const float s_offset = source.x0 - source.rect.x - 0.5f, t_offset = source.y0 - source.rect.y - 0.5f;
  const int32_t s_low = -kHalf, s_high = source.rect.w * kOne - kHalf - 1;
  const int32_t t_low = -kHalf, t_high = source.rect.h * kOne - kHalf - 1;
  const int32_t s_step = toFixed(s_x), t_step = toFixed(t_x);
  auto inside = [&](int32_t s, int32_t t) { return s >= s_low && s <= s_high && t >= t_low && t <= t_high; };
  const bool upright = t_step == 0;
  const int target_pitch = target.pixels->pitch / 4;
  uint32_t* pixels = static_cast<uint32_t*>(target.pixels->pixels);

  for (int y = y0; y <= y1; ++y) {
    // Texel coordinates at the centre of this row's pixel x = 0.
    float cy = y + 0.5f - top_left.y, cx = 0.5f - top_left.x;
    float s_row = s_x * cx + s_y * cy, t_row = t_x * cx + t_y * cy;
    int x = x_first, end = x_last;
    keepInside(s_row, s_x, s_inverse, w, x, end);
    keepInside(t_row, t_x, t_inverse, h, x, end);
    if (x > end) continue;
    Span span{pixels + static_cast<ptrdiff_t>(y) * target_pitch + x, 0, toFixed(s_row + s_x * x + s_offset),
              toFixed(t_row + t_x * x + t_offset), s_step, t_step};
    // Rounding may leave an end pixel a hair outside the picture: those go.
    while (x <= end && !inside(span.s, span.t)) ++x, ++span.out, span.s += s_step, span.t += t_step;
    while (end >= x && !inside(span.s + (end - x) * s_step, span.t + (end - x) * t_step)) --end;
    span.count = end - x + 1;
    if (span.count <= 0) continue;
    if (upright && s_step == kOne && (span.s & (kOne - 1)) == 0)
      alignedSpan(texels, span);
    else if (upright)
      uprightSpan(texels, span);
    else
      turnedSpan(texels, span);
  }
}

}  // namespace host
