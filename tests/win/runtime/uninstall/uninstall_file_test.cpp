// The uninstall information file read back as the uninstaller reads it: the
// head, then the package with its blocks, and accepted by cgpack's checks.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "builder/cli/cgpack/package_inspect.h"
#include "container/format.h"
#include "container/package_reader.h"
#include "runtime/rules/uninstall_head.h"
#include "runtime/uninstall/uninstall_file.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

// Writes uninstall information files from a small record and reads them back to check their
// blocks, names, attributes and failure behaviour. The fixture opens a record with one folder and
// one source file. Tests either write in one call with WriteUninstallFile or first reserve a path
// with NameUninstallFile and write later with WriteUninstallFileAt. ReadAllBlocks then turns the
// finished file into ReadBlock values, each a block's header and its complete contents.
struct ReadBlock {
  BlockInfo info;
  std::string bytes;
};

// Stops at the first error and returns the blocks completed so far, so a damaged file shows up as
// too few blocks. Callers must therefore check the size before they index the result.
std::vector<ReadBlock> ReadAllBlocks(const std::string& path) {
  std::vector<ReadBlock> blocks;
  // The package begins behind the uninstall head, so the reader is told to start at that offset.
  PackageReader* reader = OpenPackage(path.c_str(), kUninstallHeadSize);
  if (!reader) return blocks;
  for (uint32_t i = 0; i < PackageBlockCount(reader); ++i) {
    // A freshly opened reader already stands on the first block; advancing at i = 0 would skip it.
    if (i > 0 && NextBlock(reader) != kNextBlockOk) break;
    ReadBlock block;
    if (ReadBlockHeader(reader, &block.info) != 0 || OpenBlockData(reader) != 0) break;
    char buffer[1000];
    int32_t count;
    // A positive count is data, 0 the end of the block and a negative count an error. The loop
    // ends on both of the latter, so the sign is checked after it.
    while ((count = ReadBlockData(reader, buffer, sizeof buffer)) > 0)
      block.bytes.append(buffer, count);
    if (count < 0 || CloseBlockData(reader) != 0) break;
    blocks.push_back(block);
  }
  ClosePackage(reader);
  return blocks;
}

class UninstallFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(0, OpenUninstallRecord(&record, temp.Path().c_str()));
    NoteChange(UninstallRecordLog(&record), UninstallList::kFolder, "C:\\App");
    ASSERT_EQ(0, AddSourceFile(&record, "C:\\App\\app.exe", 0));
  }
  void TearDown() override { CloseUninstallRecord(&record); }
  test::ScratchFolder temp{"cgt"};
  // Kept apart from temp, which holds the record's working files, so that listing this folder
  // shows nothing but what the writer left.
  test::ScratchFolder install{"cgt"};
  UninstallRecord record;
  char path[kTextSize];
};

TEST_F(UninstallFileTest, BlocksComeBackWholeInOrderWithOrWithoutBitmap) {
  const std::string bitmap = "BM" + std::string(70000, '\x5a');  // more than one stored block
  const struct {
    bool withBitmap;
    int english;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withBitmap);
    // Without a bitmap the pointer is null but the size is still 70002, so the null pointer alone
    // must mean that there is no third block.
    WizardBitmapBytes wizard = {c.withBitmap ? bitmap.data() : nullptr,
                                static_cast<uint32_t>(bitmap.size())};
    ASSERT_EQ(0, WriteUninstallFile(install.Path().c_str(), "Maker 제품", c.english, &record,
                                    wizard, path));
    std::string file = test::ReadTextFile(path);

    UninstallHead head;
    ASSERT_EQ(UninstallHeadRead::kOk,
              DecodeUninstallHead(reinterpret_cast<const unsigned char*>(file.data()),
                                  static_cast<uint32_t>(file.size()), &head));
    EXPECT_STREQ("Maker 제품", head.title);
    EXPECT_EQ(c.english != 0, head.english != 0);

    PackageReader* reader = OpenPackage(path, kUninstallHeadSize);
    ASSERT_NE(nullptr, reader);
    // The size stored in the package counts the head too, as it equals the length of the whole
    // file.
    EXPECT_EQ(file.size(), PackageTotalSize(reader));
    EXPECT_EQ(kSingleVolume, PackageVolumeSize(reader));
    EXPECT_EQ(1u, PackageVolumeCount(reader));
    ClosePackage(reader);

    std::vector<ReadBlock> blocks = ReadAllBlocks(path);
    ASSERT_EQ(c.withBitmap ? 3u : 2u, blocks.size());
    // The first two blocks must be byte-for-byte copies of the record's two working files. The
    // bitmap is compared only when a third block was written, because the loop runs over the
    // blocks found.
    const std::string expected[] = {test::ReadTextFile(record.recordPath),
                                    test::ReadTextFile(record.sourceListPath), bitmap};
    const char* names[] = {"CGUI", "CGFL", "CGWB"};
    for (size_t i = 0; i < blocks.size(); ++i) {
      SCOPED_TRACE(names[i]);
      EXPECT_STREQ(names[i], blocks[i].info.name);
      EXPECT_EQ(0u, blocks[i].info.dosDateTime);
      EXPECT_EQ(kNoVersion, blocks[i].info.versionHigh);
      EXPECT_EQ(kNoVersion, blocks[i].info.versionLow);
      EXPECT_EQ(expected[i], blocks[i].bytes);
    }
    EXPECT_NE(std::string::npos, blocks[0].bytes.find("FolderCount=1"));

    std::string reason;
    EXPECT_TRUE(VerifyPackage(path, &reason)) << reason;
  }
}

// An empty source list still gets its block, with no bytes in it, so the second block can be
// relied on to exist.
TEST(UninstallFileEmpty, InstallationWithoutEntriesStillGivesBothBlocks) {
  test::ScratchFolder temp{"cgt"};
  test::ScratchFolder install{"cgt"};
  UninstallRecord record;
  ASSERT_EQ(0, OpenUninstallRecord(&record, temp.Path().c_str()));
  char path[kTextSize];
  ASSERT_EQ(0, WriteUninstallFile(install.Path().c_str(), "A", 0, &record, {}, path));
  std::vector<ReadBlock> blocks = ReadAllBlocks(path);
  ASSERT_EQ(2u, blocks.size());
  EXPECT_STREQ("CGFL", blocks[1].info.name);
  EXPECT_EQ("", blocks[1].bytes);
  std::string reason;
  EXPECT_TRUE(VerifyPackage(path, &reason)) << reason;
  CloseUninstallRecord(&record);
}

// A change that could not be noted sets failed in the record but does not stop the file from being
// written: the folder noted in SetUp is there and the lost shortcut is not.
TEST_F(UninstallFileTest, RecordWithALostEntryIsStillWrittenWithTheRest) {
  char kept[kTextSize];
  strcpy(kept, record.recordPath);
  std::string unreachable = install.Path() + "\\absent\\record.ini";
  // The path leads into a folder that does not exist just while the shortcut is noted, so that
  // this one write fails. The real path must be back before the record is packed.
  strcpy(record.recordPath, unreachable.c_str());
  NoteChange(UninstallRecordLog(&record), UninstallList::kShortcut, "C:\\Menu\\A.lnk");
  strcpy(record.recordPath, kept);
  ASSERT_EQ(1, record.failed);
  ASSERT_EQ(0, WriteUninstallFile(install.Path().c_str(), "A", 0, &record, {}, path));
  std::vector<ReadBlock> blocks = ReadAllBlocks(path);
  ASSERT_EQ(2u, blocks.size());
  EXPECT_NE(std::string::npos, blocks[0].bytes.find("FolderCount=1"));
  EXPECT_EQ(std::string::npos, blocks[0].bytes.find("Shortcut"));
}

TEST_F(UninstallFileTest, NameIsNewEachTimeReadOnlyAndHidden) {
  char second[kTextSize];
  ASSERT_EQ(0, WriteUninstallFile(install.Path().c_str(), "A", 0, &record, {}, path));
  // The same folder with a trailing backslash must not give a doubled one. If it did, the name cut
  // off below would begin with a backslash and fail the check for it.
  ASSERT_EQ(0, WriteUninstallFile((install.Path() + "\\").c_str(), "A", 0, &record, {}, second));
  EXPECT_STRNE(path, second);
  for (const char* written : {path, second}) {
    std::string name = std::string(written).substr(install.Path().size() + 1);
    EXPECT_EQ(0u, name.find("CGU")) << name;
    // The first ".inf" found must be the last four characters, so the extension appears once and
    // at the end.
    EXPECT_EQ(name.size() - 4, name.find(".inf")) << name;
    EXPECT_EQ(std::string::npos, name.find('\\')) << name;
    const DWORD kMarks = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    EXPECT_EQ(kMarks, GetFileAttributesA(written) & kMarks);
  }
  EXPECT_EQ(2u, test::FilesIn(install.Path()).size());
}

TEST_F(UninstallFileTest, ANamedFileIsWrittenLaterUnderThatName) {
  // The uninstall entry points at the file before it is written.
  ASSERT_EQ(0, NameUninstallFile(install.Path().c_str(), path));
  EXPECT_EQ(0u, std::string(path).find(install.Path() + "\\CGU")) << path;
  // Naming only picks a free path and creates nothing, so the name is not held against others
  // until the file is written.
  EXPECT_TRUE(test::FilesIn(install.Path()).empty());
  ASSERT_EQ(0, WriteUninstallFileAt(path, "A", 1, &record, {}));
  EXPECT_EQ(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN,
            GetFileAttributesA(path) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
  std::vector<ReadBlock> blocks = ReadAllBlocks(path);
  ASSERT_EQ(2u, blocks.size());
  EXPECT_STREQ("CGUI", blocks[0].info.name);

  // The next name passes the written file by.
  char next[kTextSize];
  ASSERT_EQ(0, NameUninstallFile(install.Path().c_str(), next));
  EXPECT_STRNE(path, next);
}

// Since the name is not held, another program may create the file in between. Writing must then
// fail and leave the contents found there untouched.
TEST_F(UninstallFileTest, AFileThatTookTheNameMeanwhileIsLeftAlone) {
  ASSERT_EQ(0, NameUninstallFile(install.Path().c_str(), path));
  test::WriteTextFile(path, "another installation's");
  EXPECT_EQ(-1, WriteUninstallFileAt(path, "A", 0, &record, {}));
  EXPECT_EQ("another installation's", test::ReadTextFile(path));
}

TEST_F(UninstallFileTest, NoNameInAFolderThatCannotHoldIt) {
  std::string missingFolder = install.Path() + "\\absent";
  // The name alone has 240 characters; with the install path before it and a file name behind it,
  // hardly anything is left of the 260 that MAX_PATH allows.
  std::string longFolder = install.Path() + "\\" + std::string(240, 'f');
  for (const std::string& folder : {missingFolder, longFolder}) {
    // Old text in the buffer shows that a failure empties it, so a caller cannot take a leftover
    // for a valid path.
    strcpy(path, "stale");
    EXPECT_EQ(-1, NameUninstallFile(folder.c_str(), path));
    EXPECT_STREQ("", path);
  }
  EXPECT_TRUE(test::FilesIn(install.Path()).empty());
}

TEST_F(UninstallFileTest, FailureLeavesNoFileBehind) {
  std::string missingFolder = install.Path() + "\\absent";
  std::string longFolder = install.Path() + "\\" + std::string(240, 'f');
  const struct {
    const char* label;
    std::string folder;
    bool recordGone;
  } cases[] = {{"folder missing", missingFolder, false},
               {"name would not fit", longFolder, false},
               {"record file gone", install.Path(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The record path is not restored, so this case has to stay last; a later one would fail for
    // this reason instead of its own.
    if (c.recordGone) strcpy(record.recordPath, missingFolder.c_str());
    strcpy(path, "stale");
    EXPECT_EQ(-1, WriteUninstallFile(c.folder.c_str(), "A", 0, &record, {}, path));
    EXPECT_STREQ("", path);
    // In the last case the folder is usable and only the record cannot be read, so anything
    // already created for the output must be removed again.
    EXPECT_TRUE(test::FilesIn(install.Path()).empty());
  }
}

}  // namespace
}  // namespace cg
