// The data of a registry item's value as the runtime writes it: the value
// text of a DWORD or binary item turned into the bytes stored.
#pragma once

#include <stdint.h>

namespace cg {

struct DwordValue {
  int ok;  // zero when the text holds no number that fits in 32 bits
  uint32_t value;
};

// The value text trimmed of blanks; "0x" or "0X" starts a hexadecimal number
// (at most 32 bits), anything else is a signed decimal number. Decimal texts
// from -2147483648 up to 4294967295 are accepted, so both the signed and the
// unsigned spelling of a DWORD work ("-1" and "4294967295" are 0xFFFFFFFF).
// What follows the number is ignored.
DwordValue ParseDwordValue(const char* text);

// A value text has at most 259 characters, so at most 130 tokens.
constexpr unsigned kBinaryValueSize = 130;

struct BinaryValue {
  int ok;  // zero when a token does not begin with a hexadecimal number
  unsigned size;
  unsigned char bytes[kBinaryValueSize];
};

// Cuts the text into tokens separated by runs of spaces, tabs, commas and
// semicolons; each token is a hexadecimal number (an optional sign and "0x"
// allowed) whose low byte is the next byte stored. The number ends at the
// first character that is no hexadecimal digit; the rest of that token is
// ignored. An empty text gives no bytes. More than kBinaryValueSize tokens
// (only possible in a longer text than a record holds) are refused.
BinaryValue ParseBinaryValue(const char* text);

}  // namespace cg
