/*
 * Checks how VolumePath turns the path of the setup file and a volume number into the path of that
 * volume, and what it refuses.
 */
#include "container/volume_path.h"

#include <string>

#include <gtest/gtest.h>

namespace cg {
namespace {

TEST(VolumePath, ReplacesTheExtensionOfTheLastName) {
  // Volume 0 is the base path unchanged. Other numbers replace what follows the last dot of the
  // file name with three digits, so a bare trailing dot does not end up doubled.
  struct Case {
    const char* base;
    unsigned volume;
    const char* expected;
  } cases[] = {
      {"C:\\Dist\\setup.exe", 0, "C:\\Dist\\setup.exe"},
      {"C:\\Dist\\setup.exe", 1, "C:\\Dist\\setup.001"},
      {"C:\\Dist\\setup.exe", 254, "C:\\Dist\\setup.254"},
      {"C:\\Dist\\my.app.setup.exe", 12, "C:\\Dist\\my.app.setup.012"},
      {"C:\\Dist.v2\\setup.exe", 3, "C:\\Dist.v2\\setup.003"},
      // A dot before the last backslash or colon is not an extension: the
      // volume number is appended so no volume overwrites the setup file.
      {"C:\\Dist.v2\\setup", 3, "C:\\Dist.v2\\setup.003"},
      {"A:setup", 1, "A:setup.001"},
      {"\\\\server\\share\\pkg.", 2, "\\\\server\\share\\pkg.002"},
  };
  for (const Case& c : cases) {
    char out[260];
    ASSERT_EQ(1, VolumePath(c.base, c.volume, out, sizeof(out))) << c.base;
    EXPECT_STREQ(c.expected, out) << c.base << " " << c.volume;
  }
}

TEST(VolumePath, RefusesWhatDoesNotFit) {
  char out[260];
  std::string longest(255, 'a');  // 255 + ".001" = 259 characters fit
  EXPECT_EQ(1, VolumePath(longest.c_str(), 1, out, sizeof(out)));
  std::string tooLong(256, 'a');
  EXPECT_EQ(0, VolumePath(tooLong.c_str(), 1, out, sizeof(out)));
  EXPECT_STREQ("", out);
  EXPECT_EQ(0, VolumePath("a.exe", 1000, out, sizeof(out)));
  // The size counts the terminating zero: "a.001" needs 6 bytes. Volume 0 is held to the same
  // limit although its path is merely copied.
  char six[6];
  EXPECT_EQ(1, VolumePath("a.exe", 1, six, 6));
  EXPECT_STREQ("a.001", six);
  EXPECT_EQ(0, VolumePath("a.exe", 1, six, 5));
  EXPECT_EQ(0, VolumePath("a.exe", 0, six, 5));
}

}  // namespace
}  // namespace cg
