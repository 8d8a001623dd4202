// A folder from the command line as the temporary project's fields.
#include <gtest/gtest.h>

#include "builder/engine/folder_project.h"
#include "builder/engine/page_fields.h"

namespace cg {
namespace {

struct FolderCase {
  const char* commandLine;
  const char* fixedDrives;  // letters of the fixed disks
  const char* title;
  const char* source;
  const char* output;
};

class FolderProjectTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderProjectTest, Fields) {
  const FolderCase& c = GetParam();
  std::string fixed = c.fixedDrives;
  FolderProjectFields fields = FieldsForFolder(c.commandLine, [&fixed](const std::string& root) {
    return fixed.find(root[0]) != std::string::npos;
  });
  EXPECT_EQ(fields.title, c.title);
  EXPECT_EQ(fields.sourceFolder, c.source);
  EXPECT_EQ(fields.installFolder, c.title);
  EXPECT_EQ(fields.outputFolder, c.output);
  EXPECT_EQ(fields.fileName, std::string(c.title) + ".exe");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FolderProjectTest,
    ::testing::Values(
        FolderCase{"C:\\Dist\\App", "C", "App", "C:\\Dist\\App", "C:\\Dist"},
        FolderCase{"  \"D:\\Work\\My App\"\t", "C", "My App", "D:\\Work\\My App", "D:\\Work"},
        FolderCase{"C:\\App", "C", "App", "C:\\App", "C:\\"},
        FolderCase{"C:\\Dist\\App\\", "C", "App", "C:\\Dist\\App\\", "C:\\Dist"},
        FolderCase{"D:\\", "CD", "D", "D:\\", "C:\\"},
        FolderCase{"C:\\\\", "CDE", "C", "C:\\\\", "D:\\"},
        FolderCase{"c:", "CE", "c", "c:", "E:\\"}, FolderCase{"C:\\", "C", "C", "C:\\", ""},
        FolderCase{"\\\\server\\share", "C", "share", "\\\\server\\share", "\\\\server"}));

TEST(PageFields, KeysAndTabsOfTheFieldsABuildPointsAt) {
  EXPECT_STREQ(PageFieldKey(0, 1014), "OutputFolder");
  EXPECT_STREQ(PageFieldKey(0, 1017), "VolumeSize");
  EXPECT_STREQ(PageFieldKey(3, 1022), "ProgramGroupName");
  EXPECT_STREQ(PageFieldKey(8, 1070), "UninstallShortcutName");
  EXPECT_EQ(PageFieldKey(0, 1022), nullptr);
  EXPECT_STREQ(PageTabName(0), "일반");
  EXPECT_STREQ(PageTabName(6), "INI 화일");
  EXPECT_STREQ(PageTabName(8), "제거");
  EXPECT_EQ(PageTabName(9), nullptr);
  EXPECT_STREQ(PageListStem(3, 1024), "Shortcut");
  EXPECT_STREQ(PageListStem(4, 1107), "MiscFile");
  EXPECT_EQ(PageListStem(4, 1024), nullptr);
}

}  // namespace
}  // namespace cg
