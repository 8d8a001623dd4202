// Colours and font records: the stored hexadecimal forms and their values.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/colour.h"
#include "settings/font_record.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

// Checks that colours and font records survive the trip between their stored hexadecimal text and
// their values. The colour tests parse a table of texts, then format values and parse them back.
// The font tests go through Parsed, which fills a zeroed record from text, and several format the
// record again to compare it with the stored form. Short, broken and overlong records have tests
// of their own.
struct ColourCase {
  const char* text;
  uint32_t colour;
};
CG_CASE_PRINTS_TEXT(ColourCase, text)

class ColourParseTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourParseTest, ReadsHex) { EXPECT_EQ(ParseColour(GetParam().text), GetParam().colour); }

// Reading stops at the first character that is no hex digit, so "12zz" gives 0x12, and text
// without a leading digit gives 0. A leading blank and a 0x prefix are accepted.
INSTANTIATE_TEST_SUITE_P(Texts, ColourParseTest,
                         ::testing::Values(ColourCase{"ff8000", 0xFF8000}, ColourCase{"0", 0},
                                           ColourCase{"000000", 0}, ColourCase{"FFFFFF", 0xFFFFFF},
                                           ColourCase{" 0x1234", 0x1234}, ColourCase{"", 0},
                                           ColourCase{"zz", 0}, ColourCase{"12zz", 0x12}));

// Six digits is the least width, not a limit: 0xABC is padded to 000abc, while 0x1FFFFFF keeps its
// seven digits. kColourTextSize must leave room for those and the terminator.
TEST(Colour, WritesSixLowerCaseDigits) {
  const struct {
    uint32_t colour;
    const char* text;
  } cases[] = {{0xFF8000, "ff8000"}, {0, "000000"}, {0xABC, "000abc"}, {0x1FFFFFF, "1ffffff"}};
  for (const auto& c : cases) {
    char text[kColourTextSize];
    FormatColour(c.colour, text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(ParseColour(text), c.colour);
  }
}

FontRecord Parsed(const char* text) {
  FontRecord font;
  // ParseFontRecord leaves fields missing from the text as they were, so without the zeroing a
  // short record would leave them indeterminate.
  std::memset(&font, 0, sizeof(font));
  ParseFontRecord(text, &font);
  return font;
}

TEST(FontRecord, HeaderDefaultDecodes) {
  FontRecord font = Parsed(kDefaultHeaderFont);
  EXPECT_EQ(font.colour, 0xFFFFFFu);
  // Negative numbers are stored as their 32-bit pattern: -48 is ffffffd0.
  EXPECT_EQ(font.height, -48);
  EXPECT_EQ(font.width, 0);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.italic, 0xFF);
  EXPECT_EQ(font.charSet, 0);
  EXPECT_EQ(font.outPrecision, 3);
  EXPECT_EQ(font.clipPrecision, 2);
  EXPECT_EQ(font.quality, 1);
  EXPECT_EQ(font.pitchAndFamily, 0x12);
  EXPECT_STREQ(font.faceName, "Times New Roman");
}

TEST(FontRecord, FooterDefaultDecodes) {
  FontRecord font = Parsed(kDefaultFooterFont);
  EXPECT_EQ(font.height, -13);
  EXPECT_EQ(font.weight, 400);
  EXPECT_EQ(font.italic, 0);
  EXPECT_EQ(font.outPrecision, 1);
  EXPECT_EQ(font.pitchAndFamily, 0x22);
  EXPECT_STREQ(font.faceName, "MS Sans Serif");
}

// The stored defaults must already be in the form the writer produces, digit for digit, or this
// comparison fails.
TEST(FontRecord, DefaultsWriteBackUnchanged) {
  for (const char* text : {kDefaultHeaderFont, kDefaultFooterFont}) {
    char out[kFontRecordTextSize];
    FormatFontRecord(Parsed(text), out);
    EXPECT_STREQ(out, text);
  }
}

TEST(FontRecord, ByteFieldsKeepTheLowByte) {
  // 1ff is cut to ff and 101 to 01, since these fields are one byte wide.
  FontRecord font = Parsed("ff,1,2,3,4,190,1ff,101,0,81,3,2,1,22,굴림");
  EXPECT_EQ(font.italic, 0xFF);
  EXPECT_EQ(font.underline, 0x01);
  EXPECT_EQ(font.charSet, 0x81);
  EXPECT_STREQ(font.faceName, "굴림");
}

TEST(FontRecord, WithoutFaceNameTheFaceIsEmptyAndWritesNothingAfterTheLastComma) {
  FontRecord font = Parsed("ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12");
  EXPECT_STREQ(font.faceName, "");
  EXPECT_EQ(font.pitchAndFamily, 0x12);
  char out[kFontRecordTextSize];
  FormatFontRecord(font, out);
  // The input ends at the fourteenth number, but the writer puts a comma there even when the face
  // is empty.
  EXPECT_STREQ(out, "ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,");
}

TEST(FontRecord, FieldsMissingFromAShortRecordKeepTheirValues) {
  FontRecord font = Parsed(kDefaultHeaderFont);
  // Only the numbers are kept when missing: fffffff0 sets the height to -16 and the weight stays
  // 700, yet the face name is cleared.
  ParseFontRecord("ff00,fffffff0", &font);
  EXPECT_EQ(font.colour, 0xFF00u);
  EXPECT_EQ(font.height, -16);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.pitchAndFamily, 0x12);
  EXPECT_STREQ(font.faceName, "");
}

TEST(FontRecord, ScanStopsAtTheFirstFieldThatIsNoNumber) {
  FontRecord font = Parsed(kDefaultFooterFont);
  ParseFontRecord("123456,x,0,0,0,2bc,ff,0,0,0,3,2,1,12,Arial", &font);
  EXPECT_EQ(font.colour, 0x123456u);
  EXPECT_EQ(font.height, -13);  // kept: the scan stopped at "x"
  EXPECT_EQ(font.weight, 400);
  EXPECT_STREQ(font.faceName, "Arial");  // the face name is found by its comma
}

// The face holds 31 bytes and a terminator. Fifteen two-byte characters fill 30 bytes, and the
// sixteenth would leave half of itself in the last one, so it is dropped whole.
TEST(FontRecord, LongFaceNameIsCutWithoutSplittingACharacter) {
  std::string prefix = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
  FontRecord ascii = Parsed((prefix + std::string(40, 'A')).c_str());
  EXPECT_EQ(std::string(ascii.faceName), std::string(31, 'A'));
  std::string korean;
  for (int i = 0; i < 20; ++i) korean += "가";  // two bytes each
  FontRecord wide = Parsed((prefix + korean).c_str());
  EXPECT_EQ(std::strlen(wide.faceName), 30u);
  EXPECT_EQ(std::string(wide.faceName), korean.substr(0, 30));
}

TEST(FontRecord, NegativeAndLargeValuesRoundTrip) {
  FontRecord font = Parsed(kDefaultFooterFont);
  // Written as a subtraction because 2147483648 does not fit an int, so negating it directly would
  // start from a wider type.
  font.height = -2147483647 - 1;
  font.width = 0x7FFFFFFF;
  font.escapement = -1;
  font.colour = 0x00123456;
  std::snprintf(font.faceName, sizeof(font.faceName), "%s", "Courier New");
  char out[kFontRecordTextSize];
  FormatFontRecord(font, out);
  EXPECT_STREQ(out, "123456,80000000,7fffffff,ffffffff,0,190,0,0,0,0,1,2,1,22,Courier New");
  FontRecord back = Parsed(out);
  EXPECT_EQ(back.height, font.height);
  EXPECT_EQ(back.width, font.width);
  EXPECT_EQ(back.escapement, -1);
}

}  // namespace
}  // namespace cg
