// Numbers as scripts and the command line write them: plain decimal and nothing else, so
// "0x10", "1e3", "inf" and "nan" are refused rather than read some other way.
#pragma once
#include <cstdint>
#include <string>

namespace host {

// A whole number from 0 to 18446744073709551615, in decimal digits only.
bool parseDecimalUnsigned(const std::string& text, uint64_t& out);
// An optional sign, digits, and optionally a point with more digits ("-2", "1.5", ".25");
// at least one digit, no exponent. False for anything else and for numbers beyond a double.
bool parseDecimal(const std::string& text, double& out);

}  // namespace host
