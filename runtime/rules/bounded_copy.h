// Bounded text helpers of the setup runtime's rules. Every path and value of
// the runtime lives in a fixed buffer of kTextSize bytes (at most 259
// characters and the terminator); these copies never write past the size
// they are given and never cut a double-byte character in half.
#pragma once

#include "settings/record_limits.h"
#include "settings/text_compare.h"

namespace cg {

// Length of text in bytes, as strlen.
unsigned TextBytes(const char* text);

// Copies the first length bytes of text (stopping early at a terminator)
// into out, which holds size bytes, and terminates it. Returns 1 when all
// of it fitted, 0 when it was cut at the last whole character that fits.
int CopyBoundedPart(char* out, unsigned size, const char* text, unsigned length);
// The same for the whole of text.
int CopyBounded(char* out, unsigned size, const char* text);
// Appends text to the terminated text in out; 1, or 0 when cut.
int AppendBounded(char* out, unsigned size, const char* text);

}  // namespace cg
