// Readable, stable names for table cases: ctest takes each case's printed
// parameter into its test name, so it must hold no addresses, no code page
// 949 bytes and none of the characters that CMake lists or shells treat
// specially.
#pragma once

#include <ostream>
#include <string>

namespace cg {
namespace testing_names {

inline std::string CaseName(const std::string& text) {
  std::string name;
  for (unsigned char c : text) {
    if (name.size() >= 48) break;
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 c == '.' || c == '-' || c == '+';
    name += plain ? static_cast<char>(c) : '_';
  }
  return name.empty() ? "empty" : name;
}

}  // namespace testing_names
}  // namespace cg

// Gives a case struct with a text member a PrintTo that prints its CaseName.
#define CG_CASE_PRINTS_TEXT(Type, member)                           \
  inline void PrintTo(const Type& c, std::ostream* os) {            \
    *os << ::cg::testing_names::CaseName(c.member ? c.member : ""); \
  }
