// Decimal numbers in the runtime's texts (record fields, counts, codes),
// read and written without the C library so the rules link into the
// runtime image as they are.
#pragma once

#include <stdint.h>

namespace cg {

struct DecimalValue {
  int ok;         // nonzero when at least one digit was found
  int64_t value;  // the number, held within -2^40 .. 2^40 (longer numbers stop growing)
};

// Reads a decimal number at the start of text the way the runtime's fields
// have always been read: leading blanks, an optional sign, digits; whatever
// follows the digits is ignored.
DecimalValue ParseDecimal(const char* text);
// The decimal value of a code field ("0", "2", ...): the number, or 0 when
// the field holds no digits, as a field that was never filled in.
int DecimalCode(const char* text);

// Writes value as decimal text into out (size bytes); 0 when it does not fit
// (out is then empty). 32-bit arithmetic only: the runtime links no helpers
// for 64-bit division.
int FormatDecimal(int32_t value, char* out, unsigned size);
int FormatUnsigned(uint32_t value, char* out, unsigned size);

}  // namespace cg
