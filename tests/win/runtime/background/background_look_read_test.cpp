// The background look as the runtime reads it from section [Background] of a
// real install information file with the system's profile reader: the
// defaults of a project that never set a key, stored values, and the damaged
// values a hand-edited file may hold.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/background/background_look.h"

namespace cg {
namespace {

class InstallInfoFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    path_ = std::string(folder) + "cg look " + std::to_string(GetCurrentProcessId()) + ".ini";
  }
  void TearDown() override {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path_.c_str());
    DeleteFileA(path_.c_str());
  }

  // Writes the file as the build writes it, then reads the look from it.
  BackgroundLook Read(const std::string& section) {
    FILE* file = fopen(path_.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    std::string text = "[General]\r\nTitle=Demo\r\n[Background]\r\n" + section;
    fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    BackgroundLook look;
    memset(&look, 0x5A, sizeof look);  // nothing may come from before the read
    ReadBackgroundLook(path_.c_str(), &look);
    return look;
  }

  std::string path_;
};

TEST_F(InstallInfoFile, KeysNeverSetGiveTheLookOfANewProject) {
  BackgroundLook look = Read("Header=\r\n");
  EXPECT_STREQ(look.header, "");
  EXPECT_STREQ(look.footer, "");
  EXPECT_EQ(look.shadow, 1);
  EXPECT_EQ(look.colour1, 0xff8000u);
  EXPECT_EQ(look.colour2, 0u);

  const FontRecord& header = look.headerFont;
  EXPECT_EQ(header.colour, 0xffffffu);
  EXPECT_EQ(header.height, -48);
  EXPECT_EQ(header.weight, 700);
  EXPECT_EQ(header.italic, 0xff);
  EXPECT_EQ(header.outPrecision, 3);
  EXPECT_EQ(header.clipPrecision, 2);
  EXPECT_EQ(header.quality, 1);
  EXPECT_EQ(header.pitchAndFamily, 0x12);
  EXPECT_STREQ(header.faceName, "Times New Roman");

  const FontRecord& footer = look.footerFont;
  EXPECT_EQ(footer.height, -13);
  EXPECT_EQ(footer.weight, 400);
  EXPECT_EQ(footer.italic, 0);
  EXPECT_EQ(footer.pitchAndFamily, 0x22);
  EXPECT_STREQ(footer.faceName, "MS Sans Serif");
}

TEST_F(InstallInfoFile, StoredKeysAreTakenAsTheyStand) {
  BackgroundLook look = Read(
      "Header=설치 안내, 2판\r\n"
      "HeaderFont=0000ff,ffffffe0,5,0,0,190,0,1,0,81,3,2,3,31,굴림\r\n"
      "Shadow=0\r\n"
      "Footer=(c) Example\r\n"
      "FooterFont=00ff00,fffffff0,0,0,0,2bc,1,0,1,0,1,2,1,22,Tahoma\r\n"
      "BackgroundColor1=123456\r\n"
      "BackgroundColor2=abcdef\r\n");
  EXPECT_STREQ(look.header, "설치 안내, 2판");
  EXPECT_STREQ(look.footer, "(c) Example");
  EXPECT_EQ(look.shadow, 0);
  EXPECT_EQ(look.colour1, 0x123456u);
  EXPECT_EQ(look.colour2, 0xabcdefu);
  EXPECT_EQ(look.headerFont.colour, 0x0000ffu);
  EXPECT_EQ(look.headerFont.height, -32);
  EXPECT_EQ(look.headerFont.width, 5);
  EXPECT_EQ(look.headerFont.underline, 1);
  EXPECT_EQ(look.headerFont.charSet, 0x81);
  EXPECT_STREQ(look.headerFont.faceName, "굴림");
  EXPECT_EQ(look.footerFont.colour, 0x00ff00u);
  EXPECT_EQ(look.footerFont.italic, 1);
  EXPECT_EQ(look.footerFont.strikeOut, 1);
  EXPECT_STREQ(look.footerFont.faceName, "Tahoma");
}

struct ColourCase {
  const char* name;
  const char* stored;
  uint32_t expected;
};

class ColourText : public InstallInfoFile, public ::testing::WithParamInterface<ColourCase> {};

// A colour that does not begin with a hexadecimal number stays black; one
// that does is taken up to its first other character.
TEST_P(ColourText, ReadsAsOneHexadecimalNumber) {
  BackgroundLook look = Read(std::string("BackgroundColor1=") + GetParam().stored +
                             "\r\nBackgroundColor2=" + GetParam().stored + "\r\n");
  EXPECT_EQ(look.colour1, GetParam().expected);
  EXPECT_EQ(look.colour2, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, ColourText,
                         ::testing::Values(ColourCase{"SixDigits", "00ff80", 0x00ff80},
                                           ColourCase{"UpperCase", "C0FFEE", 0xc0ffee},
                                           ColourCase{"NotHexadecimal", "navy", 0},
                                           ColourCase{"Empty", "", 0},
                                           ColourCase{"TrailingJunk", "80ffzz", 0x80ff}),
                         [](const auto& info) { return std::string(info.param.name); });

// A record cut short keeps zero in what it lacks and has no face name; a
// face name longer than a logical font holds is cut to 31 characters.
TEST_F(InstallInfoFile, DamagedFontRecordsKeepZeroAndACutFace) {
  BackgroundLook look = Read(
      "HeaderFont=ff,ffffffe8,0,0,0,2bc\r\n"
      "FooterFont=ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,"
      "Face Name Far Longer Than Thirty One Characters\r\n");
  EXPECT_EQ(look.headerFont.colour, 0xffu);
  EXPECT_EQ(look.headerFont.height, -24);
  EXPECT_EQ(look.headerFont.weight, 700);
  EXPECT_EQ(look.headerFont.italic, 0);
  EXPECT_EQ(look.headerFont.pitchAndFamily, 0);
  EXPECT_STREQ(look.headerFont.faceName, "");
  EXPECT_STREQ(look.footerFont.faceName, "Face Name Far Longer Than Thirt");
  EXPECT_EQ(strlen(look.footerFont.faceName), 31u);
}

TEST_F(InstallInfoFile, TextsLongerThanABufferAreCutTo259Characters) {
  std::string longText(400, 'x');
  BackgroundLook look = Read("Header=" + longText + "\r\nFooter=" + longText + "\r\n");
  EXPECT_EQ(std::string(look.header), longText.substr(0, 259));
  EXPECT_EQ(std::string(look.footer), longText.substr(0, 259));
}

}  // namespace
}  // namespace cg
