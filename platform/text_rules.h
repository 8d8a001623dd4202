// The character rules of code page 949 texts and the bounded copies into
// fixed buffers, without any system call: every program links them, the
// setup runtime included, and they run natively under test.
//
// A double-byte character is a lead byte (0x81 to 0xFE) and one more byte;
// that second byte may be a letter but is never '\\', ':' or '.', so those
// can be searched byte by byte. The copies never write past the size they
// are given, always terminate, and never cut a double-byte character in
// half.
#pragma once

namespace cg {

// Nonzero when byte c starts a double-byte character.
inline int IsLeadByte949(char c) {
  return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xFE;
}
// Nonzero for a space or a tab, the two blanks of every trimming rule.
inline int IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// Bytes of the character at text within the remaining length: 2 for a lead
// byte and its partner, else 1 (a lead byte without its partner counts
// alone).
unsigned CharBytes(const char* text, unsigned remaining);

// Length of text in bytes, as strlen.
unsigned TextBytes(const char* text);
// Nonzero when text begins with prefix, compared byte for byte.
int StartsWith(const char* text, const char* prefix);

// Copies the first length bytes of text (stopping early at a terminator)
// into out, which holds size bytes, and terminates it. Returns 1 when all
// of it fitted, 0 when it was cut at the last whole character that fits.
int CopyBoundedPart(char* out, unsigned size, const char* text, unsigned length);
// The same for the whole of text.
int CopyBounded(char* out, unsigned size, const char* text);
// Appends text to the terminated text in out; 1, or 0 when cut.
int AppendBounded(char* out, unsigned size, const char* text);

}  // namespace cg
