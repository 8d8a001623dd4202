// The Wine suite must run with code page 949 as the ANSI code page, or every
// Korean text the programs show or write would be wrong.
#include <windows.h>
#include <gtest/gtest.h>

TEST(WineHarness, AnsiCodePageIs949) { EXPECT_EQ(GetACP(), 949u); }

TEST(WineHarness, KoreanLiteralRoundTripsThroughTheAnsiCodePage) {
  wchar_t wide[8] = {};
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "한글", -1, wide, 8), 3);
  EXPECT_EQ(wide[0], 0xD55C);
  EXPECT_EQ(wide[1], 0xAE00);
}
