// Caption shortening, with every character four pixels wide.
#include <gtest/gtest.h>

#include "manager/caption/shortened_path.h"

namespace cg {
namespace {

// Counts bytes, so a Korean character, two bytes in code page 949, is eight pixels wide.
int FourPixelsEach(const std::string& text) { return int(text.size()) * 4; }

TEST(ShortenedCaptionPath, DropsLeadingFoldersUntilTheRestIsNarrowerThanTheCaption) {
  // The rest is measured without the "...\" put before it: "Store\b.prj" has 11 characters, 44
  // pixels, so it fits at 45 but not at 44. The file name stays whole however narrow the caption.
  const struct {
    const char* path;
    int width;
    const char* shown;
  } cases[] = {
      {"C:\\a\\b.prj", 100, "C:\\a\\b.prj"},
      {"C:\\a\\b.prj", 41, "C:\\a\\b.prj"},
      {"C:\\a\\b.prj", 40, "...\\a\\b.prj"},  // ten characters: 40 is not narrower
      {"C:\\Projects\\Store\\b.prj", 45, "...\\Store\\b.prj"},
      {"C:\\Projects\\Store\\b.prj", 44, "...\\b.prj"},
      {"C:\\Projects\\Store\\b.prj", 4, "...\\b.prj"},
      {"averylongstorename.prj", 4, "averylongstorename.prj"},
      {"", 4, ""},
      {"C:\\프로젝트\\저장소\\b.prj", 49, "...\\저장소\\b.prj"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShortenedCaptionPath(c.path, c.width, FourPixelsEach), c.shown)
        << c.path << " at " << c.width;
}

}  // namespace
}  // namespace cg
