/*
 * Checks that the whole text is a plain decimal number and leaves the conversion and the range
 * check to the standard library.
 */
#include "host/scenario/decimal.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <system_error>

namespace host {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool parseDecimalUnsigned(const std::string& text, uint64_t& out) {
  if (text.empty() || !isDigit(text[0])) return false;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, out, 10);
  // "12x" stops before the end and 18446744073709551616 gives an out-of-range code; both are
  // refused.
  return ec == std::errc() && stop == end;
}

bool parseDecimal(const std::string& text, double& out) {
  size_t at = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  bool digits = false, point = false;
  for (size_t i = at; i < text.size(); ++i) {
    if (isDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // Read in the classic locale, whatever the machine's: a point is the decimal separator.
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> out;
  // fail() has to be asked first, because peek() at the end of the stream can itself set the fail
  // bit.
  return !in.fail() && in.peek() == std::char_traits<char>::eof();
}

}  // namespace host
