// UTF-8 at the terminal, code page 949 inside: the same answers on both
// systems.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_text.h"

namespace cg {
namespace {

TEST(TerminalText, Utf8ToCodePage949) {
  struct Case {
    const char* utf8;
    bool ok;
    const char* system;
  } cases[] = {
      {"setup.exe", true, "setup.exe"},
      {"\xEC\x84\xA4\xEC\xB9\x98 \xED\x8C\x8C\xEC\x9D\xBC", true, "설치 파일"},
      {"\xEB\x98\xA0", true, "\x8C\x63"},  // a syllable of the extended range
      {"", true, ""},
      {"\xF0\x9F\x98\x80", false, ""},  // no code page 949 form
      {"abc\xC3\x28", false, ""},       // not UTF-8
      {"\xEC\x84", false, ""},          // cut short
  };
  for (const Case& c : cases) {
    std::string system = "junk";
    EXPECT_EQ(TerminalToSystem(c.utf8, &system), c.ok) << c.utf8;
    if (c.ok) {
      EXPECT_EQ(system, c.system) << c.utf8;
    }
  }
}

TEST(TerminalText, CodePage949ToUtf8MarksBadBytes) {
  struct Case {
    const char* system;
    const char* utf8;
  } cases[] = {
      {"설치 파일", "\xEC\x84\xA4\xEC\xB9\x98 \xED\x8C\x8C\xEC\x9D\xBC"},
      {"plain", "plain"},
      {"a\xFF"
       "b",
       "a?b"},
      {"ab\xB0", "ab?"},  // a first byte without its second
  };
  for (const Case& c : cases) EXPECT_EQ(SystemToTerminal(c.system), c.utf8) << c.system;
}

}  // namespace
}  // namespace cg
