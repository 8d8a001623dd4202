// The build engine and cgbuild.exe on Windows: real files and attributes,
// real version resources and exports, the system's profile functions, and
// the program's exit status.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/engine/build_files.h"
#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/output_claim.h"
#include "builder/engine/package_build.h"
#include "container/block_names.h"
#include "settings/install_info_keys.h"
#include "settings/record_limits.h"
#include "tests/support/package_contents.h"
#include "tests/support/scripted_host.h"

namespace cg {
namespace test {
namespace {

// Builds real packages in a scratch folder and reads them back, comparing the blocks with what
// Windows itself reports about the source files. WinBuildTest prepares a project with one text
// file and one system DLL; a test changes the project, the files or the host, calls Build, and
// then looks at the outcome, the host's last event and what is left in "out" and "temp". Other
// tests start cgbuild.exe as a process and judge it by exit status and by the files it wrote.
// Failed, refused and cancelled builds are expected to leave both folders empty.
std::string SystemFolder() {
  char path[MAX_PATH];
  GetSystemDirectoryA(path, sizeof path);
  return path;
}

// A fresh folder under the temporary folder, removed with its contents.
class WinScratch {
 public:
  WinScratch() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // The file the system makes unique keeps the name taken while the
    // folder beside it is in use: deleted at once, the same name could go
    // to a test program running at the same time.
    char name[MAX_PATH];
    GetTempFileNameA(temp, "cgb", 0, name);
    reserved_ = name;
    root_ = reserved_ + "_d";
    CreateDirectoryA(root_.c_str(), nullptr);
    Folder("temp");
    // What a build writes under TEMP lands in this folder, so a test can count leftovers there.
    // Programs started later inherit the setting.
    SetEnvironmentVariableA("TEMP", Path("temp").c_str());
  }
  ~WinScratch() {
    RemoveTree(root_);
    // The reserving file goes last, so the name stays taken until the folder is gone.
    DeleteFileA(reserved_.c_str());
  }
  std::string Path(const std::string& relative = "") const {
    return relative.empty() ? root_ : root_ + "\\" + relative;
  }
  void Folder(const std::string& relative) const {
    CreateDirectoryA(Path(relative).c_str(), nullptr);
  }
  // Written in binary mode, so sizes and line ends are exactly those of the given bytes. A failed
  // ASSERT_NE leaves only this helper; the calling test goes on.
  void File(const std::string& relative, const std::string& bytes) const {
    FILE* file = fopen(Path(relative).c_str(), "wb");
    ASSERT_NE(file, nullptr) << relative;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
  }
  bool Exists(const std::string& relative) const {
    return GetFileAttributesA(Path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  int Count(const std::string& relative) const {
    std::vector<build::FolderEntry> entries;
    build::ListFolder(Path(relative), &entries);
    return static_cast<int>(entries.size());
  }

 private:
  // Empties a folder depth first, because RemoveDirectoryA takes only empty folders.
  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        std::string name = data.cFileName;
        // Following these two entries would lead back into the same folder or up into its parent.
        if (name == "." || name == "..") continue;
        std::string path = folder + "\\" + name;
        // DeleteFileA refuses read-only files, and one test leaves such a report behind. The
        // attributes in data were read earlier, so the directory check below still works.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveTree(path);
        else
          DeleteFileA(path.c_str());
      } while (FindNextFileA(find, &data));
      // An open search keeps the folder in use, so it has to be closed before the folder is
      // removed.
      FindClose(find);
    }
    RemoveDirectoryA(folder.c_str());
  }
  std::string reserved_;
  std::string root_;
};

class WinBuildTest : public ::testing::Test {
 protected:
  WinBuildTest() {
    scratch.Folder("src");
    scratch.Folder("out");
    scratch.Folder("builder");
    // These 9 bytes are counted in the space test below; a different text changes the sum expected
    // there.
    scratch.File("src\\readme.txt", "read me\r\n");
    // A system DLL brings a real version resource, which the text file lacks.
    CopyFileA((SystemFolder() + "\\kernel32.dll").c_str(),
              scratch.Path("src\\kernel32.dll").c_str(), FALSE);
    project.keys = {{"Title", "Demo"},
                    {"SourceFolder", scratch.Path("src")},
                    {"DefInstallFolder", "{ProgramFiles}\\Demo"},
                    {"OutputFolder", scratch.Path("out")},
                    {"OutputFilename", "setup.exe"}};
    for (bool& flag : host.flags) flag = false;
    runtime.assign(65536, 0x90);
    // images keeps a bare pointer into runtime, so runtime must not grow or be reassigned to a
    // larger size afterwards.
    images.runtime = runtime.data();
    images.runtimeSize = 65536;
    images.wizardBitmap = DefaultWizardBitmap();
  }
  // The result stays in state, so a test that builds twice has to reset it in between.
  BuildOutcome Build() {
    return BuildProject(host, project, scratch.Path("builder"), images, &state);
  }
  std::string Setup() const { return scratch.Path("out") + "\\setup.exe"; }

  WinScratch scratch;
  MemoryProject project;
  // The host is constructed from project, so project must be declared before it.
  ScriptedHost host{project};
  BuildState state;
  std::vector<uint8_t> runtime;
  BuildImages images;
};

TEST_F(WinBuildTest, BlocksCarryTheVersionResourceOfRealFiles) {
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  PackageContents package = ReadPackage(Setup());
  ASSERT_TRUE(package.ok);
  const ReadBlock* dll = package.Find(SourceBlockName("kernel32.dll"));
  ASSERT_NE(dll, nullptr);
  // What the system's version functions say about the same file.
  std::string path = scratch.Path("src\\kernel32.dll");
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, data.data()));
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length));
  EXPECT_EQ(dll->versionHigh, info->dwFileVersionMS);
  EXPECT_EQ(dll->versionLow, info->dwFileVersionLS);
  const ReadBlock* text = package.Find(SourceBlockName("readme.txt"));
  ASSERT_NE(text, nullptr);
  // A file without a version resource is marked with all bits set, so it cannot be confused with
  // version 0.
  EXPECT_EQ(text->versionHigh, 0xFFFFFFFFu);
  // The block time is the file's local last-write time in DOS form.
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  ASSERT_TRUE(GetFileAttributesExA(scratch.Path("src\\readme.txt").c_str(), GetFileExInfoStandard,
                                   &attributes));
  FILETIME local;
  WORD dosDate = 0, dosTime = 0;
  FileTimeToLocalFileTime(&attributes.ftLastWriteTime, &local);
  FileTimeToDosDateTime(&local, &dosDate, &dosTime);
  // The DOS date fills the upper 16 bits and the time the lower 16, so a later time also compares
  // as a larger number.
  EXPECT_EQ(text->dosTime, (uint32_t(dosDate) << 16) | dosTime);
}

TEST_F(WinBuildTest, InstallInformationReadsBackWithTheSystemProfileFunctions) {
  // GetPrivateProfileStringA strips one pair of enclosing quotes, single or double. The value
  // comes back whole only if the builder wrote it with a further pair around it.
  project.keys["WizardStamp"] = "\"Quoted stamp\"";
  project.keys["Title"] = "'Single'";
  ASSERT_EQ(Build(), BuildOutcome::kBuilt);
  PackageContents package = ReadPackage(Setup());
  ASSERT_TRUE(package.ok);
  // The profile functions read only from files, so the block's data is saved first. The full path
  // matters too: a bare file name would be looked for in the Windows folder.
  scratch.File("info.ini", package.Find(kBlockInstallInfo)->data);
  std::string ini = scratch.Path("info.ini");
  char value[kTextSize];
  GetPrivateProfileStringA(kSectionWindow, kInfoWizardStamp, "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "\"Quoted stamp\"");
  GetPrivateProfileStringA(kSectionGeneral, kInfoTitle, "", value, sizeof value, ini.c_str());
  EXPECT_STREQ(value, "'Single'");
  GetPrivateProfileStringA(kSectionGeneral, kInfoSpaceNeeded, "", value, sizeof value, ini.c_str());
  uint64_t dllSize = 0;
  ASSERT_TRUE(build::FileSize(scratch.Path("src\\kernel32.dll"), &dllSize));
  // The space needed is the sum of both source files: the DLL's size plus the 9 bytes of
  // readme.txt.
  EXPECT_EQ(std::string(value), std::to_string(dllSize + 9));
}

struct ServerCase {
  const char* dll;
  bool accepted;
};
// A failure names the file, not the table entry's bytes.
void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.dll; }

class RegisterServerTest : public WinBuildTest, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(RegisterServerTest, ExportIsLookedUpInTheRealFile) {
  // The switch and the numbered record are separate keys: MiscFile turns the list on and MiscFile1
  // is its first record.
  project.keys["MiscFile"] = "1";
  project.keys["MiscFile1"] = SystemFolder() + "\\" + GetParam().dll + ",{WinSysDir},0,0,1,1,0";
  BuildOutcome outcome = Build();
  if (GetParam().accepted) {
    EXPECT_EQ(outcome, BuildOutcome::kBuilt) << ::testing::PrintToString(host.events);
    // Block numbers follow the records, so the file of MiscFile1 is in block 1.
    EXPECT_NE(ReadPackage(Setup()).Find(OtherFileBlockName(1)), nullptr);
  } else {
    EXPECT_EQ(outcome, BuildOutcome::kRefused);
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "entry 4/1107/1");
  }
}

// Both DLLs lie in the system folder, so a refusal comes from what the file contains and not from
// a missing file.
INSTANTIATE_TEST_SUITE_P(Dlls, RegisterServerTest,
                         ::testing::Values(ServerCase{"ole32.dll", true},
                                           ServerCase{"kernel32.dll", false}));

TEST_F(WinBuildTest, ReadOnlyOldReportKeepsThePackageAndWarns) {
  scratch.File("out\\setup.exe.txt", "old report");
  // Read-only makes replacing the old report fail while the package beside it can still be
  // written.
  SetFileAttributesA(scratch.Path("out\\setup.exe.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  // The package is in place; the build's last step failed and says so.
  EXPECT_EQ(Build(), BuildOutcome::kReportFailed);
  EXPECT_EQ(host.events.back(), "warning: '" + Setup() +
                                    ".txt' 화일을 갱신할 수 없습니다.\n\nReport화일을 만들 수 "
                                    "없습니다.");
  EXPECT_TRUE(ReadPackage(Setup()).ok);
  EXPECT_EQ(scratch.Count("temp"), 0);
}

TEST_F(WinBuildTest, FileLockedAgainstReadingGivesItsMessageAndLeavesNothing) {
  // Another program holds the file open without sharing it.
  HANDLE locked = CreateFileA(scratch.Path("src\\readme.txt").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  EXPECT_EQ(Build(), BuildOutcome::kFailed);
  CloseHandle(locked);
  EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("src") +
                                    "\\readme.txt' 화일을 열수 없습니다.\n\n설치화일 만들기를 "
                                    "중단합니다.");
  EXPECT_EQ(scratch.Count("out"), 0);
  EXPECT_EQ(scratch.Count("temp"), 0);
}

TEST_F(WinBuildTest, CancelDuringCompressionLeavesNothing) {
  // This file alone has 800000 bytes, far more than the 100000 after which the host cancels, so
  // the build cannot finish before the request.
  scratch.File("src\\big.bin", std::string(400000, 'x') + std::string(400000, 'y'));
  host.cancelAfterBytes = 100000;
  EXPECT_EQ(Build(), BuildOutcome::kCancelled);
  EXPECT_EQ(scratch.Count("out"), 0);
  EXPECT_EQ(scratch.Count("temp"), 0);
}

// cgbuild.exe itself, started as a process.
std::string CgbuildExe() {
  // The macro holds a path with forward slashes and no drive letter. It resolves only where drive
  // Z: shows the root that path starts from.
  std::string path = "Z:" + std::string(CG_CGBUILD_EXE);
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Gives the program's exit status, or 0xFFFFFFFF if it could not be started.
DWORD RunProgram(const std::string& commandLine) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  // CreateProcessA takes a command line it may write to, so the text is copied into a buffer with
  // its own terminator. With no separate program name, the first quoted part of the line names the
  // program.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back(0);
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return 0xFFFFFFFF;
  // Waits two minutes at most. A program still running then reports 259 (STILL_ACTIVE), which
  // matches none of the statuses expected here.
  WaitForSingleObject(process.hProcess, 120000);
  DWORD code = 0xFFFFFFFF;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

struct CgbuildCase {
  const char* answer;
  DWORD status;
  bool built;
};
void PrintTo(const CgbuildCase& c, std::ostream* os) { *os << c.answer; }

class CgbuildExeTest : public WinBuildTest, public ::testing::WithParamInterface<CgbuildCase> {};

TEST_P(CgbuildExeTest, FromFolder) {
  // The folder's name is the title and its parent receives the package. A
  // folder project asks nothing (its install folder is relative, its output
  // folder exists), so it builds with either answer.
  std::string store = scratch.Path("builder\\CargoMkr.prj");
  // Paths are quoted because the temporary folder's path may contain blanks.
  DWORD status =
      RunProgram("\"" + CgbuildExe() + "\" " + GetParam().answer + " --quiet --store \"" + store +
                 "\" --builder-dir \"" + scratch.Path("builder") + "\" --from-folder \"" +
                 scratch.Path("src") + "\"");
  EXPECT_EQ(status, GetParam().status);
  // The folder is "src" in the scratch root, so its package is src.exe beside it and not in "out".
  EXPECT_EQ(ReadPackage(scratch.Path("src.exe")).ok, GetParam().built);
  char name[kTextSize];
  // Reading the store from this process shows that cgbuild.exe saved the project it made from the
  // folder.
  GetPrivateProfileStringA("Project", "Project1", "", name, sizeof name, store.c_str());
  EXPECT_STREQ(name, "임시 프로젝트");
}

INSTANTIATE_TEST_SUITE_P(Answers, CgbuildExeTest,
                         ::testing::Values(CgbuildCase{"--yes", 0, true},
                                           CgbuildCase{"--no", 0, true}));

TEST_F(WinBuildTest, CgbuildExeRefusesAMissingSourceFolder) {
  std::string store = scratch.Path("builder\\CargoMkr.prj");
  WritePrivateProfileStringA("Project", "ActiveProject", "Project1", store.c_str());
  WritePrivateProfileStringA("Project", "Project1", "Demo", store.c_str());
  WritePrivateProfileStringA("Project1", "Title", "Demo", store.c_str());
  // No test creates the folder "gone", so the stored project points to a source that does not
  // exist.
  WritePrivateProfileStringA("Project1", "SourceFolder", scratch.Path("gone").c_str(),
                             store.c_str());
  // With three null arguments the call writes out cached profile data, so the program started next
  // finds the entries in the file.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, store.c_str());
  DWORD status = RunProgram("\"" + CgbuildExe() + "\" --yes --quiet \"" + store + "\"");
  EXPECT_EQ(status, 1u);
  EXPECT_EQ(scratch.Count("out"), 0);
}

}  // namespace
}  // namespace test
}  // namespace cg

namespace cg {
namespace test {
namespace {

// A name NTFS holds but code page 949 cannot: the system lists it with '?'.
TEST_F(WinBuildTest, NameWithoutACodePage949FormIsRefusedWithItsPath) {
  std::string folder = scratch.Path("src");
  // Each byte becomes one wide character, which gives the right path only while the folder's path
  // is plain ASCII.
  std::wstring wide(folder.begin(), folder.end());
  wide += L"\\deva\x0905.txt";
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  EXPECT_EQ(Build(), BuildOutcome::kRefused);
  // Deleted here by its wide name: the fixture's clean-up lists names in the code page, and the
  // '?' it would get does not name this file.
  DeleteFileW(wide.c_str());
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.back(), "error: '" + scratch.Path("src") +
                                    "\\deva?.txt' 화일의 이름에는 코드 페이지 949로 나타낼 수 없는 "
                                    "글자가 있습니다.\n\n설치화일 만들기를 중단합니다.");
  EXPECT_EQ(scratch.Count("out"), 0);
  EXPECT_EQ(scratch.Count("temp"), 0);
}

TEST_F(WinBuildTest, SecondBuildOfTheSameSetupFileIsRefusedUntilTheFirstEnds) {
  FileClaim other;
  // Claims the name the build itself works under before the package gets its final name, just as a
  // second builder at work would.
  ASSERT_EQ(other.Take(scratch.Path("out") + "\\setup.cgpart.exe"), FileClaim::Result::kClaimed);
  EXPECT_EQ(Build(), BuildOutcome::kRefused);
  EXPECT_EQ(host.events.back(), "error: '" + Setup() +
                                    "' 화일은 지금 다른 설치화일 만들기가 만들고 "
                                    "있습니다.\n\n설치화일 만들기를 중단합니다.");
  other.Release();
  // The refused attempt has already used state, so the second build starts from a new one.
  state = BuildState();
  ASSERT_EQ(Build(), BuildOutcome::kBuilt) << host.events.back();
  EXPECT_TRUE(ReadPackage(Setup()).ok);
  // Once the build ends, only the finished package may remain, not the file it was made in.
  EXPECT_FALSE(scratch.Exists("out\\setup.cgpart.exe"));
  EXPECT_EQ(scratch.Count("temp"), 0);
}

}  // namespace
}  // namespace test
}  // namespace cg
