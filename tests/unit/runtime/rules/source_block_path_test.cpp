/*
 * Checks which block names SourceBlockPath turns into a relative path and which it refuses with a
 * null pointer. An accepted path is the part behind the leading "Src\"; names that could lead out
 * of the target folder, or are not well formed, must be refused.
 */
#include "runtime/rules/source_block_path.h"

#include <gtest/gtest.h>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

struct PathCase {
  const char* label;
  const char* blockName;
  const char* path;  // null: the package is damaged
};
CG_RULES_CASE_LABEL(PathCase, c.label)

class SourceBlockPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SourceBlockPathTest, GivesTheRelativePathOrRefusesIt) {
  const char* path = SourceBlockPath(GetParam().blockName);
  if (GetParam().path == nullptr)
    EXPECT_EQ(nullptr, path);
  else
    ASSERT_NE(nullptr, path) << GetParam().blockName;
  // Both pointers are tested again because a failed EXPECT_EQ above does not end the test.
  if (GetParam().path != nullptr && path != nullptr) EXPECT_STREQ(GetParam().path, path);
}

// Dots are judged by component: "v1..2" and ".config" are ordinary names, but "." and ".." are
// refused, and so are "..." and ".. ", since Windows drops dots and blanks at the end of a name. A
// colon is refused both as a drive and as a stream separator, and a forward slash because Windows
// takes it as a separator too. One final backslash marks a folder; a second one would leave an
// empty component.
INSTANTIATE_TEST_SUITE_P(
    Names, SourceBlockPathTest,
    ::testing::Values(PathCase{"File", "Src\\app.exe", "app.exe"},
                      PathCase{"Nested", "Src\\bin\\sub\\a.dll", "bin\\sub\\a.dll"},
                      PathCase{"EmptyFolder", "Src\\data\\empty\\", "data\\empty\\"},
                      PathCase{"Korean", "Src\\문서\\설명서.txt", "문서\\설명서.txt"},
                      PathCase{"DotsInsideNames", "Src\\v1..2\\a..b.txt", "v1..2\\a..b.txt"},
                      PathCase{"LeadingDotName", "Src\\.config", ".config"},
                      PathCase{"NoBackslashAfterSrc", "SrcX\\a.txt", nullptr},
                      PathCase{"SrcAlone", "Src", nullptr},
                      PathCase{"NothingBelowSrc", "Src\\", nullptr},
                      PathCase{"Rooted", "Src\\\\Windows\\win.ini", nullptr},
                      PathCase{"DriveAbsolute", "Src\\C:\\Windows\\win.ini", nullptr},
                      PathCase{"DriveRelative", "Src\\C:win.ini", nullptr},
                      PathCase{"StreamName", "Src\\a.txt:hidden", nullptr},
                      PathCase{"ParentAtStart", "Src\\..\\evil.exe", nullptr},
                      PathCase{"ParentInside", "Src\\bin\\..\\..\\evil.exe", nullptr},
                      PathCase{"ParentAtEnd", "Src\\bin\\..", nullptr},
                      PathCase{"ParentAsFolder", "Src\\bin\\..\\", nullptr},
                      PathCase{"ParentWithTrailingDot", "Src\\...\\evil.exe", nullptr},
                      PathCase{"ParentWithTrailingBlank", "Src\\.. \\evil.exe", nullptr},
                      PathCase{"CurrentFolder", "Src\\.\\a.txt", nullptr},
                      PathCase{"EmptyComponent", "Src\\bin\\\\a.txt", nullptr},
                      PathCase{"DoubleFinalBackslash", "Src\\bin\\\\", nullptr},
                      PathCase{"ForwardSlashParent", "Src\\../evil.exe", nullptr},
                      PathCase{"ForwardSlash", "Src\\bin/a.txt", nullptr},
                      PathCase{"Null", nullptr, nullptr}));

}  // namespace
}  // namespace cg
