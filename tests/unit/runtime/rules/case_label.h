// ctest names every table case after its printed parameter, so each case
// struct prints a short label of plain characters: no addresses, no code page
// 949 bytes, nothing a shell or a CMake list would treat specially.
#pragma once

#include <ostream>
#include <string>

namespace cg {
namespace rules_test {

inline std::string CaseLabel(const std::string& text) {
  std::string label;
  for (unsigned char c : text) {
    if (label.size() >= 40) break;
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 c == '.' || c == '-' || c == '+';
    label += plain ? static_cast<char>(c) : '_';
  }
  return label.empty() ? "empty" : label;
}

}  // namespace rules_test
}  // namespace cg

// A PrintTo for a case struct that prints the label of one of its texts.
#define CG_RULES_CASE_LABEL(Type, expression)                         \
  inline void PrintTo(const Type& c, std::ostream* os) {              \
    *os << ::cg::rules_test::CaseLabel(std::string() + (expression)); \
  }
