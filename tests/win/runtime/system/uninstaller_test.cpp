// The uninstaller's registration (control panel entry and shortcut) and the
// uninstall information file that they point at, read back as the
// uninstaller reads it; and the removal of an earlier installation's
// entries.
#include <stdio.h>
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container/package_reader.h"
#include "runtime/rules/uninstall_head.h"
#include "runtime/session/install_session.h"
#include "tests/win/runtime/system/step_fixture.h"

namespace cg {
namespace {

using Strings = std::vector<std::string>;

struct StoredBlock {
  std::string name;
  std::string bytes;
};

// Reads the package that follows the uninstall head. A block is added only once it has been read
// and closed without error, and the first failure ends the loop, so a damaged file shows up as too
// few blocks rather than as a partial one.
std::vector<StoredBlock> ReadBlocks(const std::string& path) {
  std::vector<StoredBlock> blocks;
  PackageReader* reader = OpenPackage(path.c_str(), kUninstallHeadSize);
  if (!reader) return blocks;
  for (uint32_t i = 0; i < PackageBlockCount(reader); ++i) {
    // The opened package already stands at its first block, so only the later ones need a step
    // forward.
    if (i > 0 && NextBlock(reader) != kNextBlockOk) break;
    BlockInfo info;
    if (ReadBlockHeader(reader, &info) != 0 || OpenBlockData(reader) != 0) break;
    StoredBlock block = {info.name, ""};
    char buffer[4096];
    int32_t count;
    // Zero ends the block's data; a negative count is an error, which is told apart after the
    // loop.
    while ((count = ReadBlockData(reader, buffer, sizeof buffer)) > 0)
      block.bytes.append(buffer, count);
    if (count < 0 || CloseBlockData(reader) != 0) break;
    blocks.push_back(block);
  }
  ClosePackage(reader);
  return blocks;
}

std::string TitleKey() { return std::string(kUninstallKey) + "\\" + kStepTitle; }

class UninstallerTest : public StepTest {
 protected:
  // The base set-up has to run first: it creates the install folder and the information file that
  // the lines below write to. Tests that call SetUp themselves get this version too, with the
  // shortcut and uninstall keys written afresh.
  void SetUp() override {
    StepTest::SetUp();
    PlaceProgram(install_ + "\\app.exe");
    Info("Shortcut", "Shortcut1", "App,{InstallDir}\\app.exe,{ProgramMenu}\\Cg Maker,,,");
    Info("Uninstall", "UninstallType", "2");
    Info("Uninstall", "UninstallSilentToolPath", "{InstallDir}\\remove.exe");
    Info("Uninstall", "UninstallSilentToolArg", "/q {InstallDir}");
    Session().wizardBitmap = reinterpret_cast<const uint8_t*>(kBitmap);
    // Leaves out the terminating null, so 16 of the array's 17 bytes are stored and the block read
    // back equals the literal.
    Session().wizardBitmapSize = sizeof kBitmap - 1;
  }
  // The one uninstall information file in the install folder.
  std::string InformationFile() {
    // With any other number of files the result is a text such as "<0 files>", which matches no
    // path, so the comparisons in the test fail and show the count.
    std::vector<std::string> files = FilesIn(install_, "CGU");
    return files.size() == 1 ? install_ + "\\" + files[0]
                             : "<" + std::to_string(files.size()) + " files>";
  }
  static constexpr char kBitmap[] = "BM picture bytes";
};

TEST_F(UninstallerTest, ControlPanelEntryAndShortcutStartTheCopyWithTheInformationFile) {
  Info("Uninstall", "CPLUninstallName", "Cg 제거");
  Info("Uninstall", "UninstallShortcutName", "{ProgramMenu}\\Cg Maker\\,Cg 제거");
  RunStep();
  EXPECT_TRUE(boxes_.empty());

  const std::string information = InformationFile();
  const std::string runtimeCopy = Session().runtimePath;
  EXPECT_EQ("Cg 제거", RegistryText(HKEY_LOCAL_MACHINE, TitleKey(), "DisplayName"));
  // The registry holds one command line, so the program's path is quoted there. The shortcut below
  // keeps target and arguments apart and has no quotes.
  EXPECT_EQ("\"" + runtimeCopy + "\" -U" + information,
            RegistryText(HKEY_LOCAL_MACHINE, TitleKey(), "UninstallString"));

  const std::string shortcut = programs_ + "\\Cg Maker\\Cg 제거.LNK";
  ShellLink link = ReadShellLink(shortcut);
  ASSERT_TRUE(link.loaded);
  EXPECT_EQ(runtimeCopy, link.target);
  EXPECT_EQ("-U" + information, link.arguments);
  EXPECT_EQ("", link.workingFolder);
  EXPECT_EQ(runtimeCopy, link.iconFile);
  EXPECT_EQ(1, link.iconIndex);

  const DWORD kMarks = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
  // The mask ignores other attributes, such as the archive bit, that the file may carry.
  EXPECT_EQ(kMarks, GetFileAttributesA(information.c_str()) & kMarks);
  std::string bytes = ReadTextFile(information);
  UninstallHead head;
  // Fatal on failure, since the head's fields mean nothing unless it was decoded.
  ASSERT_EQ(UninstallHeadRead::kOk,
            DecodeUninstallHead(reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<uint32_t>(bytes.size()), &head));
  EXPECT_STREQ(kStepTitle, head.title);
  EXPECT_EQ(0, head.english);

  std::vector<StoredBlock> blocks = ReadBlocks(information);
  // Fatal as well, because the blocks are indexed below. Their order is part of what is checked.
  ASSERT_EQ(3u, blocks.size());
  EXPECT_EQ("CGUI", blocks[0].name);
  EXPECT_EQ("CGFL", blocks[1].name);
  EXPECT_EQ("CGWB", blocks[2].name);
  EXPECT_EQ(kBitmap, blocks[2].bytes);

  // The record as the uninstaller reads it back from its own copy.
  std::string record = root_ + "\\record.ini";
  {
    // ProfileText works on a file, so the block's bytes are written out unchanged in binary mode,
    // and the file is closed before it is read.
    FILE* out = fopen(record.c_str(), "wb");
    ASSERT_NE(nullptr, out);
    fwrite(blocks[0].bytes.data(), 1, blocks[0].bytes.size(), out);
    fclose(out);
  }
  EXPECT_EQ("2", ProfileText(record, "General", "UninstallType"));
  EXPECT_EQ(install_ + "\\remove.exe", ProfileText(record, "UninstallSilentTool", "Path"));
  EXPECT_EQ("/q " + install_, ProfileText(record, "UninstallSilentTool", "Arg"));
  EXPECT_EQ("Cg 도장", ProfileText(record, "Window", "WizardStamp"));
  // Two shortcuts but one folder: the package's shortcut and the uninstaller's both lie in Cg
  // Maker, which is noted once. The shortcuts are listed with the package's own first.
  EXPECT_EQ("1", ProfileText(record, "ShellFolder", "ShellFolderCount"));
  EXPECT_EQ(programs_ + "\\Cg Maker", ProfileText(record, "ShellFolder", "1"));
  EXPECT_EQ("2", ProfileText(record, "Shortcut", "ShortcutCount"));
  EXPECT_EQ(programs_ + "\\Cg Maker\\App.LNK", ProfileText(record, "Shortcut", "1"));
  EXPECT_EQ(shortcut, ProfileText(record, "Shortcut", "2"));
}

// Each case sets just one of the two keys. The information file with its three blocks is expected
// both times, but the control panel entry only for the first key and the shortcut only for the
// second.
TEST_F(UninstallerTest, EitherWayAloneRegistersTheUninstaller) {
  const struct {
    const char* key;
    const char* value;
    bool entry;
  } cases[] = {{"CPLUninstallName", "Cg 제거", true},
               {"UninstallShortcutName", "{ProgramMenu}\\Cg Maker,Cg 제거", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Takes down the set-up made by the framework or by the previous case, so that no entry of one
    // case is seen in the next. The framework takes down the last one.
    TearDown();
    SetUp();
    Info("Uninstall", c.key, c.value);
    RunStep();
    EXPECT_TRUE(boxes_.empty());
    std::string information = InformationFile();
    EXPECT_EQ(c.entry ? "Cg 제거" : "<missing>",
              RegistryText(HKEY_LOCAL_MACHINE, TitleKey(), "DisplayName"));
    EXPECT_EQ(!c.entry, ReadShellLink(programs_ + "\\Cg Maker\\Cg 제거.LNK").loaded);
    EXPECT_EQ(3u, ReadBlocks(information).size());
  }
}

// The uninstall type and silent tool keys from SetUp are still present here, so the test also
// shows that they alone do not register anything.
TEST_F(UninstallerTest, WithoutEitherNothingIsRegisteredOrWritten) {
  RunStep();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(FilesIn(install_, "CGU").empty());
  EXPECT_EQ("<missing>", RegistryText(HKEY_LOCAL_MACHINE, TitleKey(), "DisplayName"));
  EXPECT_TRUE(Entries("General").empty());
}

TEST_F(UninstallerTest, AnEarlierInstallationsEntriesGoFirst) {
  const std::string neighbour = "Cg 이웃 제품";
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_LOCAL_MACHINE, TitleKey().c_str(), &key));
  // The sizes count the terminating null: 2 for "x", and below 4 for "old" and 7 for "theirs".
  RegSetValueExA(key, "Leftover", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
  RegCloseKey(key);
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_LOCAL_MACHINE, kRunOnceKey, &key));
  RegSetValueExA(key, kStepTitle, 0, REG_SZ, reinterpret_cast<const BYTE*>("old"), 4);
  // Another product's value under the same key, to show that the step removes only the value with
  // its own title.
  RegSetValueExA(key, neighbour.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>("theirs"), 7);
  RegCloseKey(key);

  Info("Uninstall", "CPLUninstallName", "Cg 새 제거");
  RunStep();
  std::string neighbourValue = RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, neighbour.c_str());
  // TearDown removes only the value named by the step's title, so this one is deleted here, after
  // it has been read and before the checks.
  SHDeleteValueA(HKEY_LOCAL_MACHINE, kRunOnceKey, neighbour.c_str());
  EXPECT_EQ("theirs", neighbourValue);
  EXPECT_EQ("<missing>", RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, kStepTitle));
  // The step writes no value of this name, so its absence shows that the old key was cleared and
  // not merely written over.
  EXPECT_EQ("<missing>", RegistryText(HKEY_LOCAL_MACHINE, TitleKey(), "Leftover"));
  EXPECT_EQ("Cg 새 제거", RegistryText(HKEY_LOCAL_MACHINE, TitleKey(), "DisplayName"));
}

}  // namespace
}  // namespace cg
