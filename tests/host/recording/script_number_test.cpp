// The numbers a recording writes: plain decimals that read back as exactly the same float.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "host/recording/script_number.h"

TEST(ScriptNumber, EveryStickValueReadsBackExactly) {
  // What a finger, the keys and the bot give: exact steps, thirds, diagonals, tiny offsets.
  const float values[] = {0.0f,  1.0f,     -1.0f,         0.5f,        0.1f,       1.0f / 3.0f, -2.0f / 3.0f,
                          0.35f, 0.6f,     std::sqrt(0.5f), -std::sqrt(0.5f), 0.54545456f, 0.6363636f,
                          1e-7f, -3.1e-5f, 0.99999994f,   std::numeric_limits<float>::min()};
  for (float v : values) {
    std::string text = host::scriptNumber(v);
    EXPECT_EQ(static_cast<float>(std::strtod(text.c_str(), nullptr)), v) << text;
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text << " is written without an exponent";
  }
}

TEST(ScriptNumber, WritesTheShortestFormAndOneZero) {
  EXPECT_EQ(host::scriptNumber(0.5f), "0.5");
  EXPECT_EQ(host::scriptNumber(-1.0f), "-1");
  EXPECT_EQ(host::scriptNumber(0.1f), "0.1");
  EXPECT_EQ(host::scriptNumber(-0.0f), "0");
}
