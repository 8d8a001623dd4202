// Byte-string comparisons for code page 949 texts. Project names, registry
// roots and volume size choices are compared without regard to letter case,
// but only single-byte letters fold: a double-byte character is compared as a
// whole, because its second byte may look like an ASCII letter.
#pragma once

namespace cg {

// Nonzero when a and b are equal, ASCII letters compared without case and
// double-byte characters compared whole.
int EqualNoCase(const char* a, const char* b);
// Nonzero when text begins with prefix, compared byte for byte.
int StartsWith(const char* text, const char* prefix);
// Nonzero for a space or a tab, the two blanks of every trimming rule.
inline int IsBlankChar(char c) { return c == ' ' || c == '\t'; }
// Nonzero when text is empty or holds only spaces and tabs.
int IsBlankText(const char* text);
// Nonzero when byte c starts a double-byte character in code page 949.
inline int IsLeadByte949(char c) { return static_cast<unsigned char>(c) >= 0x81 && c != '\xff'; }

}  // namespace cg
