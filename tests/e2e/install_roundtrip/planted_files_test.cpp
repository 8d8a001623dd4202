// Files and links planted where an installation keeps its temporary files,
// while its wizard is open: the run's private folder and what it holds
// cannot be replaced, and a link at a name it writes later is neither
// written through nor followed; the installation then fails with its
// message and leaves nothing.
#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

#include "runtime/resources/resource_ids.h"
#include "tests/e2e/install_roundtrip/roundtrip_fixture.h"

namespace cg::test {
namespace {

class PlantedFilesTest : public RoundtripFixture {};

TEST_F(PlantedFilesTest, NothingPlantedDuringTheWizardIsUsedAndTheRunLeavesNothing) {
  SourceFile("app.txt", "the application\r\n");
  ASSERT_TRUE(CreateDirectoryA(Path("extra").c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(Path("extra\\note.txt"), "the author's note"));
  MadePackage package;
  ASSERT_TRUE(Build({{"Title", "Planted"},
                     {"Language", "1"},
                     {"DefInstallFolder", "{ProgramFiles}\\CgPlanted"},
                     {"MiscFile", "1"},
                     {"MiscFile1", Path("extra\\note.txt") + ",{UserTempDir},2,1,0,0,0"}},
                    &package));
  std::string victim = Path("victim.txt");
  ASSERT_TRUE(WriteFileBytes(victim, "the user's own"));
  PrefixSnapshot before = Snapshot();
  auto process = StartInstallation(package.setupPath);
  ASSERT_NE(process, nullptr);
  HWND welcome = WaitForPageWithText(*process, IDC_WELCOME_TEXT, TextsFor(1, "Planted").welcome);
  ASSERT_NE(welcome, nullptr) << "no welcome page";

  // The run's one folder, and in it what it holds.
  std::vector<std::string> entries = TempEntries();
  ASSERT_EQ(entries.size(), 1u);
  std::string folder = temp_ + "\\" + entries[0];
  EXPECT_EQ(entries[0].substr(0, 3), "_cg");
  std::string planted = Path("planted.ini");
  ASSERT_TRUE(WriteFileBytes(planted, "[Run]\r\nRunAppPath=" + victim + "\r\n"));
  for (const char* name : {"install.ini", "record.ini", "files.lst", "finish.ini"}) {
    std::string held = folder + "\\" + name;
    EXPECT_TRUE(FileExists(held)) << name;
    EXPECT_FALSE(DeleteFileA(held.c_str())) << name;
    EXPECT_FALSE(MoveFileExA(planted.c_str(), held.c_str(), MOVEFILE_REPLACE_EXISTING)) << name;
  }
  EXPECT_FALSE(RemoveDirectoryA((folder + "\\work").c_str()));
  EXPECT_FALSE(MoveFileA(folder.c_str(), Path("moved").c_str()));
  // A link where the installation will write the author's file later.
  std::string link = folder + "\\work\\note.txt";
  ASSERT_TRUE(CreateHardLinkA(link.c_str(), victim.c_str(), nullptr));

  ASSERT_TRUE(ClickButton(welcome, IDC_NEXT));
  HWND page = WaitForPage(*process, kPageWaitMs, welcome);
  ASSERT_TRUE(page && ControlExists(page, IDC_FOLDER_FIELD)) << "no folder page";
  ASSERT_TRUE(ClickButton(page, IDC_INSTALL));
  EndsAfterOneBox(*process, "Can't install file '" + link + "'.\n\nAborting installation.", IDOK,
                  ProgramFilesFolder() + "\\CgPlanted", before);
  EXPECT_EQ(ReadFileBytes(victim), "the user's own");
  EXPECT_EQ(ReadFileBytes(planted), "[Run]\r\nRunAppPath=" + victim + "\r\n");
  EXPECT_EQ(TempEntries(), std::vector<std::string>());
}

}  // namespace
}  // namespace cg::test
