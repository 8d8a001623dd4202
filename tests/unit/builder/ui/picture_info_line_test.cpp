// The wizard picture chooser's information line, measured at four units a
// byte: the path loses its leading folders while the line does not fit.
#include "builder/ui/rules/picture_info_line.h"

#include <gtest/gtest.h>

namespace cg::ui {
namespace {

int FourEach(const std::string& text) { return int(text.size()) * 4; }

TEST(PictureInfoLine, NamesSizeAndDepth) {
  EXPECT_EQ(PictureInfoText("C:\\Pictures\\wizard.bmp", 128, 256, 8),
            "C:\\Pictures\\wizard.bmp (128X256, 8BPP)");
}

TEST(PictureInfoLine, ShortensFromTheLeft) {
  const std::string line = "C:\\Pictures\\Setup\\wizard.bmp (128X256, 8BPP)";  // 44 bytes
  struct Case {
    int width;
    std::string shown;
  } cases[] = {
      // Narrower than the width: whole.
      {4 * 44 + 1, line},
      // Exactly as wide: not narrower, so one folder goes.
      {4 * 44, "...\\Pictures\\Setup\\wizard.bmp (128X256, 8BPP)"},
      {4 * 33, "...\\Setup\\wizard.bmp (128X256, 8BPP)"},
      {4 * 27, "...\\wizard.bmp (128X256, 8BPP)"},
      // No backslash left: the name and size stand even when too wide.
      {10, "...\\wizard.bmp (128X256, 8BPP)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortenInfoText(line, c.width, FourEach), c.shown) << "width " << c.width;
}

TEST(PictureInfoLine, KeepsDoubleByteNamesWhole) {
  // Second bytes of code page 949 are never a backslash: the cut falls
  // after a backslash byte, never inside a character.
  const std::string line = "C:\\그림\\위자드.bmp (16X16, 24BPP)";
  EXPECT_EQ(ShortenInfoText(line, 8, FourEach), "...\\위자드.bmp (16X16, 24BPP)");
}

}  // namespace
}  // namespace cg::ui
