// The install worker on real packages: files with their contents and times,
// folders, the records for the uninstaller, the overwrite codes of other
// files, shared counts and registrations.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "tests/support/win32/text_files.h"
#include "tests/win/runtime/install/worker_run.h"

namespace cg {
namespace test {
namespace {

const char kSharedDlls[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
// A DOS date and time in one number: the date in the high word as year since 1980, month and day,
// the time in the low word as hour, minute and half seconds. This one is 2019-01-02 03:04:00 and
// kLater is 2021-03-04 05:06:00, one on each side of kBlockTime, the time a block has when none is
// given.
const uint32_t kEarlier = (uint32_t((2019 - 1980) << 9 | 1 << 5 | 2) << 16) | (3 << 11 | 4 << 5);
const uint32_t kLater = (uint32_t((2021 - 1980) << 9 | 3 << 5 | 4) << 16) | (5 << 11 | 6 << 5);

BlockSpec Block(const std::string& name, const Bytes& data, uint32_t time = kBlockTime) {
  BlockSpec block;
  block.name = name;
  block.data = data;
  block.dosTime = time;
  return block;
}

// The general lines go in before [MiscFile] is opened, since a line belongs to the last section
// header above it. Without other files the section is left out altogether, not written empty.
std::string Info(const std::string& general, const std::string& miscFiles = "") {
  std::string info = "[General]\r\nTitle=Worker\r\nLanguage=1\r\n" + general;
  if (!miscFiles.empty()) info += "[MiscFile]\r\n" + miscFiles;
  return info;
}

// A missing path gives INVALID_FILE_ATTRIBUTES, which has all bits set, the folder bit too, so it
// must be ruled out before that bit is tested.
bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(InstallWorker, WritesFilesFoldersAndTheirRecords) {
  WorkerRun run;
  std::string app = run.InstallDir();
  Bytes program = Pattern(40000, 3, true), library = Pattern(100, 4, false),
        misc = Pattern(500, 5, false);
  // The first number after a MiscFile path is the overwrite code. The last three ask for a shared
  // count, a server registration and a type library registration. {InstallDir} stands for the
  // install folder, as the paths checked below show.
  ASSERT_TRUE(
      run.MakePackage(Info("", "MiscFile1={InstallDir}\\misc\\m.dat,2,1,0,0,0\r\n"),
                      {Block("Src\\app.exe", program), Block("Src\\bin\\sub\\a.dll", library),
                       Block("Src\\empty\\", {}), Block("Misc1", misc, kEarlier)}));
  // Run gets no callback here, so a dialog of any kind counts as a failure.
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_EQ(program, ReadWhole(app + "\\app.exe"));
  EXPECT_EQ(library, ReadWhole(app + "\\bin\\sub\\a.dll"));
  EXPECT_EQ(misc, ReadWhole(app + "\\misc\\m.dat"));
  EXPECT_EQ(kBlockTime, WriteTimeAsDos(app + "\\app.exe"));
  EXPECT_EQ(kEarlier, WriteTimeAsDos(app + "\\misc\\m.dat"));
  EXPECT_TRUE(IsFolder(app + "\\empty"));
  // Folders are listed parent first, bin before bin\sub. The install folder itself is not among
  // them: MakePackage made it before the worker started.
  EXPECT_EQ((std::vector<std::string>{app + "\\bin", app + "\\bin\\sub", app + "\\empty",
                                      app + "\\misc"}),
            run.Entries("Folder"));
  EXPECT_EQ((std::vector<std::string>{app + "\\app.exe", app + "\\bin\\sub\\a.dll"}),
            run.SourceFiles());
  // In the record the first number is 1 for a file written and 2 for one left alone. Then come the
  // shared count, the server and type library registrations, and last whether a file was there
  // before.
  EXPECT_EQ((std::vector<std::string>{app + "\\misc\\m.dat,1,0,0,0,0"}), run.Entries("MiscFile"));
  // The label names the first item at once and the last one at the end;
  // the others only when a report is due for them.
  const std::vector<std::string> items = {"app.exe", "bin\\sub\\a.dll", app + "\\misc\\m.dat"};
  const std::vector<std::string>& seen = run.Seen().items;
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(items.front(), seen.front());
  EXPECT_EQ(items.back(), seen.back());
  // The search for each label starts behind the previous match, so labels may be left out but not
  // repeated or swapped. After app.exe, m.dat is still found with a.dll left out, while a second
  // app.exe is not, and the test stops there.
  auto next = items.begin();
  for (const std::string& item : seen) {
    next = std::find(next, items.end(), item);
    ASSERT_NE(next, items.end()) << item << ": not an item, or out of order, or twice";
    ++next;
  }
  // 40000 + 100 + 500 bytes for the three files; the folder block adds nothing.
  EXPECT_EQ(40600u, run.Seen().bytes);
  EXPECT_EQ(0, Session().restartNeeded);
}

// Bytes done reach the page at most once every 50 ms, however many pieces a
// file takes, and add up to the whole size: the bar reaches its end.
TEST(InstallWorker, BytesDoneArePacedAndAddUp) {
  WorkerRun run;
  // 6 << 20 is 6,291,456 bytes, which makes the 384 pieces named below 16 KB each. A run of 500 ms
  // may then send at most 2 + 10 = 12 notices.
  Bytes large = Pattern(6 << 20, 7, true);
  ASSERT_TRUE(run.MakePackage(
      Info(""), {Block("Src\\large.bin", large), Block("Src\\small.txt", Text("small"))}));
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_EQ(large.size() + 5, run.Seen().bytes);
  // Unpaced, the large file alone would take one for each of its 384
  // pieces; paced, one per interval of the run and the last one.
  EXPECT_LE(run.Seen().bytesNotices, 2 + static_cast<int>(run.Seen().runMs / 50))
      << "in " << run.Seen().runMs << " ms";
  EXPECT_EQ(large, ReadWhole(run.InstallDir() + "\\large.bin"));
}

TEST(InstallWorker, PackageWithoutOtherFilesEndsAfterTheSourceFiles) {
  WorkerRun run;
  ASSERT_TRUE(run.MakePackage(Info(""), {Block("Src\\only.txt", Text("one"))}));
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_EQ(Text("one"), ReadWhole(run.InstallDir() + "\\only.txt"));
  EXPECT_TRUE(run.Entries("MiscFile").empty());
}

// The target is there before the run, and with the confirm setting at 0 it is replaced without a
// dialog. The source list marks the replaced a.txt with a "*" behind its path, while b.txt, which
// is new, goes in without one.
TEST(InstallWorker, SourceFilesReplacedSilentlyWhenNotToBeConfirmed) {
  WorkerRun run;
  std::string app = run.InstallDir();
  ASSERT_TRUE(
      run.MakePackage(Info("ConfirmOverwriteSourceFolderFile=0\r\n"),
                      {Block("Src\\a.txt", Text("new a")), Block("Src\\b.txt", Text("new b"))}));
  WriteWhole(app + "\\a.txt", Text("old"));
  ASSERT_TRUE(run.Run());  // any dialog fails the run
  EXPECT_EQ(Text("new a"), ReadWhole(app + "\\a.txt"));
  EXPECT_EQ((std::vector<std::string>{app + "\\a.txt*", app + "\\b.txt"}), run.SourceFiles());
}

struct OverwriteCase {
  const char* label;
  int code;
  // Compared with the time of the package's file, which is kBlockTime in each case.
  uint32_t existingTime;
  bool written;
};
// ctest names the case after its label.
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.label; }

class OtherFileOverwrite : public ::testing::TestWithParam<OverwriteCase> {};

// The target lies outside the install folder and exists before the run, so the overwrite code and
// the two times alone decide whether it is replaced.
TEST_P(OtherFileOverwrite, FollowsTheCodeAndCountsTheBytes) {
  const OverwriteCase& c = GetParam();
  WorkerRun run;
  std::string target = run.Folder() + "\\other\\o.dat";
  CreateDirectoryA((run.Folder() + "\\other").c_str(), nullptr);
  WriteWhole(target, Text("old"));
  // Set after the file is written, because writing gives it the current time.
  SetWriteTime(target, c.existingTime);
  Bytes data = Pattern(3000, 9, false);
  ASSERT_TRUE(run.MakePackage(
      Info("", "MiscFile1=" + target + "," + std::to_string(c.code) + ",1,0,0,0\r\n"),
      {Block("Misc1", data)}));
  ASSERT_TRUE(run.Run());
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_EQ(c.written ? data : Text("old"), ReadWhole(target));
  // A skipped file still moves the bar by its size.
  EXPECT_EQ(3000u, run.Seen().bytes);
  // A file written over an old one ends in 1, for the file that was there before. A file left
  // alone gets the 2 and zeros, so nothing in its entry claims it for this installation.
  EXPECT_EQ((std::vector<std::string>{target + (c.written ? ",1,0,0,0,1" : ",2,0,0,0,0")}),
            run.Entries("MiscFile"));
}

// Code 1 replaces only a strictly older file: with equal times the old one stays. Code 7 has no
// meaning of its own and acts like 3. The labels become part of the test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, OtherFileOverwrite,
    ::testing::Values(OverwriteCase{"AlwaysOverANewerFile", 2, kLater, true},
                      OverwriteCase{"NewerOverAnOlderFile", 1, kEarlier, true},
                      OverwriteCase{"NewerKeepsANewerFile", 1, kLater, false},
                      OverwriteCase{"NewerKeepsTheSameTime", 1, kBlockTime, false},
                      OverwriteCase{"NeverReplaces", 3, kEarlier, false},
                      OverwriteCase{"UnknownCodeNeverReplaces", 7, kEarlier, false}),
    [](const ::testing::TestParamInfo<OverwriteCase>& info) { return info.param.label; });

// The count of a shared file as the registry holds it before and after.
struct SharedCase {
  const char* label;
  bool fileThere;
  DWORD typeBefore;  // REG_NONE: no value
  std::string before;
  DWORD typeAfter;
  std::string after;  // a string count, or the DWORD as decimal
};
// ctest names the case after its label.
void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.label; }

class SharedFileCount : public ::testing::TestWithParam<SharedCase> {};

// Returns the count as text for both value types, so that one comparison serves a DWORD 2 and a
// string "8". A missing key or value gives an empty string, which no count can be mistaken for.
std::string ReadCount(const std::string& name, DWORD* type) {
  HKEY key;
  *type = REG_NONE;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDlls, 0, KEY_QUERY_VALUE, &key)) return "";
  BYTE data[64] = {};
  // One byte less than the zeroed buffer, so a string stored without its terminator still ends
  // inside it.
  DWORD size = sizeof data - 1;
  LONG status = RegQueryValueExA(key, name.c_str(), nullptr, type, data, &size);
  RegCloseKey(key);
  if (status) return "";
  if (*type == REG_DWORD) return std::to_string(*reinterpret_cast<DWORD*>(data));
  return reinterpret_cast<char*>(data);
}

TEST_P(SharedFileCount, RaisedOnceForThisInstallation) {
  const SharedCase& c = GetParam();
  WorkerRun run;
  std::string target = run.Folder() + "\\shared.dll";
  if (c.fileThere) WriteWhole(target, Text("there"));
  HKEY key;
  DWORD disposition = 0;
  // Creates the key if the machine has none and tells in disposition which it was; the clean-up
  // below needs to know. The process must be allowed to write to HKEY_LOCAL_MACHINE.
  ASSERT_EQ(0, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDlls, 0, nullptr, 0, KEY_ALL_ACCESS,
                               nullptr, &key, &disposition));
  if (c.typeBefore == REG_SZ)
    RegSetValueExA(key, target.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(c.before.c_str()),
                   static_cast<DWORD>(c.before.size() + 1));
  ASSERT_TRUE(run.MakePackage(Info("", "MiscFile1=" + target + ",2,1,1,0,0\r\n"),
                              {Block("Misc1", Text("shared"))}));
  // The result is kept and checked only after the registry is cleaned up: a failing ASSERT leaves
  // the test at once and would leave the count behind on the machine.
  bool ran = run.Run();
  DWORD type;
  std::string after = ReadCount(target, &type);
  RegDeleteValueA(key, target.c_str());
  RegCloseKey(key);
  // The key goes only if this test created it; otherwise it belongs to the machine and holds the
  // counts of other programs.
  if (disposition == REG_CREATED_NEW_KEY) RegDeleteKeyA(HKEY_LOCAL_MACHINE, kSharedDlls);
  ASSERT_TRUE(ran);
  EXPECT_EQ(c.typeAfter, type);
  EXPECT_EQ(c.after, after);
  EXPECT_EQ((std::vector<std::string>{target + (c.fileThere ? ",1,1,0,0,1" : ",1,1,0,0,0")}),
            run.Entries("MiscFile"));
}

// A file that is there without a count is taken as used once already, so this installation makes
// it 2. A count kept as a string is raised as a string, from "7" to "8".
INSTANTIATE_TEST_SUITE_P(
    Counts, SharedFileCount,
    ::testing::Values(SharedCase{"NewFileCountsOne", false, REG_NONE, "", REG_DWORD, "1"},
                      SharedCase{"UncountedFileThereCountsTwo", true, REG_NONE, "", REG_DWORD, "2"},
                      SharedCase{"StringCountStaysAString", true, REG_SZ, "7", REG_SZ, "8"}),
    [](const ::testing::TestParamInfo<SharedCase>& info) { return info.param.label; });

class Registrations : public ::testing::Test {
 protected:
  // Read anew for each test, as gtest builds a fixture object per test. The libraries must lie in
  // the test program's folder; the tests check for empty contents before they use them.
  Bytes server_ = ReadWhole(TestProgramFolder() + "\\worker_marker_server.dll");
  Bytes plain_ = ReadWhole(TestProgramFolder() + "\\install_plain_library.dll");
};

TEST_F(Registrations, DeferredToTheEndInstallInformationWhenARestartIsNeeded) {
  WorkerRun run;
  std::string server = run.InstallDir() + "\\server.dll";
  std::string library = run.InstallDir() + "\\types.tlb";
  ASSERT_FALSE(server_.empty());
  ASSERT_TRUE(run.MakePackage(
      Info("NeedRestart=1\r\n",
           "MiscFile1=" + server + ",2,1,0,1,0\r\nMiscFile2=" + library + ",2,1,0,0,1\r\n"),
      {Block("Misc1", server_), Block("Misc2", Text("library"))}));
  // The second file holds plain text and is no type library. That no box appears shows that
  // registration was not even tried during the run.
  ASSERT_TRUE(run.Run());
  EXPECT_FALSE(Exists(server + ".registered"));
  EXPECT_EQ(1, Session().restartNeeded);
  std::string end = run.EndInstallInfo();
  // The number 1 must follow right behind the section header, so each list starts its own count at
  // 1.
  EXPECT_NE(std::string::npos, end.find("[RegisterServer]\r\n1=" + server + "\r\n")) << end;
  EXPECT_NE(std::string::npos, end.find("[RegisterTypeLibrary]\r\n1=" + library + "\r\n")) << end;
  // The registrations are recorded although they are still to be made at the restart.
  EXPECT_EQ((std::vector<std::string>{server + ",1,0,1,0,0", library + ",1,0,0,1,0"}),
            run.Entries("MiscFile"));
}

// A file that is no library, or no type library, is named in a box and the
// installation goes on.
TEST_F(Registrations, DoneAtOnceAndFailuresNamed) {
  WorkerRun run;
  std::string server = run.InstallDir() + "\\server.dll";
  std::string plain = run.InstallDir() + "\\plain.dll";
  std::string types = run.InstallDir() + "\\types.tlb";
  ASSERT_FALSE(plain_.empty());
  ASSERT_TRUE(run.MakePackage(
      Info("", "MiscFile1=" + server + ",2,1,0,1,0\r\nMiscFile2=" + plain +
                   ",2,1,0,1,0\r\nMiscFile3=" + types + ",2,1,0,0,1\r\n"),
      {Block("Misc1", server_), Block("Misc2", plain_), Block("Misc3", Text("no type library"))}));
  std::vector<std::string> boxes;
  // The callback notes the text of each box and closes it with OK, so the worker can go on to the
  // next file.
  ASSERT_TRUE(run.Run([&](HWND box) {
    boxes.push_back(ItemText(box, 0xFFFF));
    PressButton(box, IDOK);
  }));
  EXPECT_EQ(1, run.Seen().done);
  EXPECT_TRUE(Exists(server + ".registered"));
  EXPECT_EQ((std::vector<std::string>{"Error registering file '" + plain + "'.",
                                      "Error registering file '" + types + "'."}),
            boxes);
  // All three files asked for a registration, but only the one that succeeded has its flag set.
  // The other two are recorded as plain files.
  EXPECT_EQ(
      (std::vector<std::string>{server + ",1,0,1,0,0", plain + ",1,0,0,0,0", types + ",1,0,0,0,0"}),
      run.Entries("MiscFile"));
  // Nothing waits for a restart: the end-install information is as the
  // run made it, empty.
  EXPECT_EQ("", run.EndInstallInfo());
}

}  // namespace
}  // namespace test
}  // namespace cg
