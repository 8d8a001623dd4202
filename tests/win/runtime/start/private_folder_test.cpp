// The private folder of a run: a fresh folder each time, its files made new
// and held so that nothing can be put in their place, links at its names
// refused, and nothing outside it touched when it goes.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/start/private_folder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/package_maker.h"

namespace cg {
namespace test {
namespace {

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class PrivateFolderTest : public ::testing::Test {
 protected:
  PrivateFolderTest() : temp_("private temp"), outside_("private outside") {}
  void TearDown() override {
    for (PrivateFolder& folder : folders_) RemovePrivateFolder(&folder);
  }

  PrivateFolder* Make() {
    folders_.emplace_back();
    PrivateFolder* folder = &folders_.back();
    EXPECT_TRUE(CreatePrivateFolder(temp_.Path().c_str(), folder));
    return folder;
  }

  ScratchFolder temp_;
  ScratchFolder outside_;
  std::vector<PrivateFolder> folders_;
};

TEST_F(PrivateFolderTest, EachRunGetsAFolderOfItsOwn) {
  folders_.reserve(2);
  PrivateFolder* first = Make();
  PrivateFolder* second = Make();
  std::string a = first->path, b = second->path;
  EXPECT_NE(a, b);
  for (const std::string& path : {a, b}) {
    EXPECT_TRUE(IsFolder(path)) << path;
    EXPECT_EQ(path.substr(0, temp_.Path().size() + 4), temp_.Path() + "\\_cg") << path;
  }
}

// The name the system forms for a number, as the folder's names are formed.
std::string NameFor(const std::string& folder, DWORD number) {
  char name[MAX_PATH];
  GetTempFileNameA(folder.c_str(), "_cg", number & 0xFFFF, name);
  return name;
}

// Names taken in advance are passed over, and what was planted there stays
// as it was. The names planted are those the clock will give a moment
// later, when the folder is made: its first tries all meet planted names.
TEST_F(PrivateFolderTest, NamesTakenInAdvanceArePassedOver) {
  const DWORD kCount = 400;
  DWORD first = GetTickCount() + 1500;
  if (((first + kCount) & 0xFFFF) < (first & 0xFFFF)) first += kCount;  // no wrap to 0
  std::vector<std::string> planted;
  for (DWORD i = 0; i < kCount; ++i) {
    planted.push_back(NameFor(temp_.Path(), first + i));
    ASSERT_TRUE(WriteFileBytes(planted.back(), "planted"));
  }
  while (GetTickCount() < first + 50) Sleep(10);
  ASSERT_LT(GetTickCount(), first + kCount - 100) << "planting took too long";
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  EXPECT_EQ(folder->path, NameFor(temp_.Path(), first + kCount));
  EXPECT_TRUE(IsFolder(folder->path));
  for (const std::string& name : planted) EXPECT_EQ(ReadFileBytes(name), "planted") << name;
}

// What the run makes there is held: it cannot be deleted, renamed or
// replaced, yet the profile functions read and write it by name.
TEST_F(PrivateFolderTest, HeldFilesCannotBeReplacedButAreWrittenByName) {
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  char record[kTextSize], list[kTextSize], work[kTextSize];
  ASSERT_NE(CreatePrivateFile(folder, kUninstallRecordName, GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, record),
            INVALID_HANDLE_VALUE);
  HANDLE listFile = CreatePrivateFile(folder, kSourceListName, GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ, list);
  ASSERT_NE(listFile, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(CreatePrivateSubfolder(folder, kWorkFolderName, work));

  std::string planted = outside_.Child("planted.ini");
  ASSERT_TRUE(WriteFileBytes(planted, "[Run]\r\nRunAppPath=C:\\evil.exe\r\n"));
  for (const char* name : {record, list}) {
    EXPECT_FALSE(DeleteFileA(name)) << name;
    EXPECT_FALSE(MoveFileA(name, outside_.Child("moved").c_str())) << name;
    EXPECT_FALSE(MoveFileExA(planted.c_str(), name, MOVEFILE_REPLACE_EXISTING)) << name;
  }
  EXPECT_FALSE(RemoveDirectoryA(work));
  EXPECT_FALSE(MoveFileA(work, outside_.Child("work").c_str()));
  EXPECT_FALSE(MoveFileA(folder->path, outside_.Child("folder").c_str()));
  EXPECT_EQ(ReadFileBytes(planted), "[Run]\r\nRunAppPath=C:\\evil.exe\r\n");

  EXPECT_TRUE(WritePrivateProfileStringA("General", "UninstallType", "1", record));
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, record);
  char value[16] = "";
  GetPrivateProfileStringA("General", "UninstallType", "", value, sizeof value, record);
  EXPECT_STREQ(value, "1");
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(listFile, "x", 1, &written, nullptr));
}

// A name already taken inside the folder is refused, never opened.
TEST_F(PrivateFolderTest, ATakenNameInsideIsRefused) {
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  std::string name = std::string(folder->path) + "\\" + kEndInstallInfoName;
  ASSERT_TRUE(WriteFileBytes(name, "[Run]\r\nRunAppPath=C:\\evil.exe\r\n"));
  ASSERT_TRUE(
      CreateDirectoryA((std::string(folder->path) + "\\" + kWorkFolderName).c_str(), nullptr));
  char path[kTextSize];
  EXPECT_EQ(CreatePrivateFile(folder, kEndInstallInfoName, GENERIC_READ, FILE_SHARE_READ, path),
            INVALID_HANDLE_VALUE);
  EXPECT_FALSE(CreatePrivateSubfolder(folder, kWorkFolderName, path));
  EXPECT_EQ(ReadFileBytes(name), "[Run]\r\nRunAppPath=C:\\evil.exe\r\n");
}

struct HoldCase {
  const char* name;
  bool secondLink;  // the file has another name outside the folder
  bool folder;      // a folder stands at the name
  bool held;
};

void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HoldTest : public PrivateFolderTest, public ::testing::WithParamInterface<HoldCase> {};

// A file moved into the folder is held only when it is a plain file with no
// second name.
TEST_P(HoldTest, HoldsOnlyAPlainFile) {
  const HoldCase& c = GetParam();
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  std::string path = std::string(folder->path) + "\\" + kWaitingInfoName;
  if (c.folder) {
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
  } else {
    ASSERT_TRUE(WriteFileBytes(path, "CGUI0207"));
  }
  if (c.secondLink)
    ASSERT_TRUE(CreateHardLinkA(outside_.Child("second name").c_str(), path.c_str(), nullptr));
  HANDLE held = HoldPrivateFile(folder, path.c_str());
  EXPECT_EQ(held != INVALID_HANDLE_VALUE, c.held);
  EXPECT_EQ(DeleteFileA(path.c_str()) != 0, !c.held && !c.folder) << "a hold keeps the file";
  if (held != INVALID_HANDLE_VALUE) {
    ReleasePrivateFile(folder, held);
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "a released hold lets the file go";
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, HoldTest,
                         ::testing::Values(HoldCase{"PlainFile", false, false, true},
                                           HoldCase{"FileWithASecondName", true, false, false},
                                           HoldCase{"Folder", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The folder goes with all it holds; a link found inside goes as a name of
// its own, and what it points at outside stays.
TEST_F(PrivateFolderTest, GoesWithAllItHoldsButNothingOutside) {
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  char record[kTextSize], work[kTextSize];
  ASSERT_NE(CreatePrivateFile(folder, kUninstallRecordName, GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, record),
            INVALID_HANDLE_VALUE);
  ASSERT_TRUE(CreatePrivateSubfolder(folder, kWorkFolderName, work));
  std::string victim = outside_.Child("victim.txt");
  ASSERT_TRUE(WriteFileBytes(victim, "the user's own"));
  ASSERT_TRUE(CreateHardLinkA((std::string(work) + "\\note.txt").c_str(), victim.c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(std::string(work) + "\\tool.txt", "the author's"));
  std::string path = folder->path;
  RemovePrivateFolder(folder);
  EXPECT_FALSE(Exists(path));
  EXPECT_EQ(ReadFileBytes(victim), "the user's own");
  RemovePrivateFolder(folder);  // twice is harmless
}

struct InsideCase {
  const char* name;
  const char* relative;  // appended to the folder's path
  bool inside;
};

void PrintTo(const InsideCase& c, std::ostream* out) { *out << c.name; }

class InsideTest : public PrivateFolderTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(InsideTest, TellsWhatIsInside) {
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  std::string path = std::string(folder->path) + GetParam().relative;
  EXPECT_EQ(IsInPrivateFolder(folder, path.c_str()) != 0, GetParam().inside) << path;
}

INSTANTIATE_TEST_SUITE_P(Paths, InsideTest,
                         ::testing::Values(InsideCase{"FileInside", "\\work\\tool.exe", true},
                                           InsideCase{"TheFolderItself", "", false},
                                           InsideCase{"ANeighbourOfALongerName",
                                                      "x\\work\\tool.exe", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivateFolderTest, LetterCaseDoesNotMatter) {
  folders_.reserve(1);
  PrivateFolder* folder = Make();
  std::string path = folder->path;
  for (char& c : path) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(IsInPrivateFolder(folder, (path + "\\WORK\\A").c_str()));
}

}  // namespace
}  // namespace test
}  // namespace cg
