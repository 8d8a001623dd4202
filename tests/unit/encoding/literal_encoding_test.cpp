// The sources are UTF-8 but every literal must reach the programs as a code
// page 949 byte string; a wrong compiler flag would silently store UTF-8.
#include <gtest/gtest.h>

#include <cstring>

TEST(LiteralEncoding, KoreanLiteralsAreCodePage949) {
  const char* text = "한글";
  ASSERT_EQ(std::strlen(text), 4u);
  const unsigned char expected[] = {0xC7, 0xD1, 0xB1, 0xDB};
  EXPECT_EQ(std::memcmp(text, expected, 4), 0);
}
