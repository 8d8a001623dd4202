// Small byte-string tests of code page 949 texts that the path rules do not
// offer (platform/path_rules.h has blank tests and comparisons without case).
#pragma once

namespace cg {

// Nonzero when text begins with prefix, compared byte for byte.
int StartsWith(const char* text, const char* prefix);
// Nonzero for a space or a tab, the two blanks of every trimming rule.
inline int IsBlankChar(char c) { return c == ' ' || c == '\t'; }
// Nonzero when byte c starts a double-byte character in code page 949.
inline int IsLeadByte949(char c) { return static_cast<unsigned char>(c) >= 0x81 && c != '\xff'; }

}  // namespace cg
