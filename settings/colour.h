// Colours of a project: a Windows colour value 0x00BBGGRR stored as six
// lower-case hexadecimal digits. Lean: the runtime reads the same values.
#pragma once

#include <stdint.h>

namespace cg {

// Room for a written colour: eight digits at most and the terminator.
constexpr unsigned kColourTextSize = 9;

// Reads a stored colour as one hexadecimal number (blanks and an "0x" before
// the digits allowed); text without digits reads as 0 (black).
uint32_t ParseColour(const char* text);
// Writes the colour zero-padded to six digits (more only when the value needs them).
void FormatColour(uint32_t colour, char out[kColourTextSize]);

// Scans one hexadecimal number as a C "%lx" conversion does: blanks, an
// optional sign, an optional "0x", then at least one digit. Stores the value
// (a negative one as its 32-bit two's complement) and returns the text after
// it, or null when no digit follows. Shared with the font record reader.
const char* ScanHexNumber(const char* text, uint32_t* value);

}  // namespace cg
