// Readable, stable names for table cases. ctest takes each case's printed
// parameter into its test name, so the print must be unique within its table
// and hold no addresses, no code page 949 bytes and none of the characters
// that CMake lists or shells treat specially.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

namespace cg {
namespace testing_names {

// Letters and digits kept, everything else an underscore; "empty" for "".
inline std::string Identifier(const std::string& text) {
  std::string name;
  for (unsigned char c : text) {
    if (name.size() >= 40) break;
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    name += plain ? static_cast<char>(c) : '_';
  }
  return name.empty() ? "empty" : name;
}

inline std::string Text(const char* text) { return text ? text : ""; }
template <class T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace testing_names
}  // namespace cg

// Gives a case struct a PrintTo that prints one member, or two where one
// alone would repeat within its table.
#define CG_CASE_PRINTS_TEXT(Type, member)                                        \
  inline void PrintTo(const Type& c, std::ostream* os) {                         \
    *os << ::cg::testing_names::Identifier(::cg::testing_names::Text(c.member)); \
  }
#define CG_CASE_PRINTS_TWO(Type, first, second)                                       \
  inline void PrintTo(const Type& c, std::ostream* os) {                              \
    *os << ::cg::testing_names::Identifier(::cg::testing_names::Text(c.first)) << "_" \
        << ::cg::testing_names::Identifier(::cg::testing_names::Text(c.second));      \
  }
