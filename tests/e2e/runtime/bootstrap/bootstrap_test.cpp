// The runtime image started under Wine: the roles its size and command line
// select, and the runtime copy "CGinst27.exe" that a package puts into the
// Windows folder and starts with "-I" and the package's path.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/image/runtime_image.h"
#include "tests/support/win32/process_driver.h"

namespace cg::test {
namespace {

const char kUsageText[] =
    "This file, Cargomaker install/uninstall module V2.70, must be invoked with proper command "
    "line argument.";
const char kTruncatedText[] =
    "This install file was corrupted or truncated, Please get a new copy of install file.\n\n"
    "Aborting installation.";
const char kCantInitializeText[] = "Can't initialize installation.\n\nAborting installation.";
const char kCaption[] = "Cargomaker";
const DWORD kExitFailed = static_cast<DWORD>(-1);
const size_t kModule = 65536;

std::vector<unsigned char> Image() {
  return std::vector<unsigned char>(kRuntimeImage, kRuntimeImage + kRuntimeImageSize);
}

// A package: the image followed by package bytes (their content does not
// matter to the bootstrap).
std::vector<unsigned char> Package(size_t tail) {
  std::vector<unsigned char> bytes = Image();
  for (size_t i = 0; i < tail; ++i) bytes.push_back(static_cast<unsigned char>('P' + i % 7));
  return bytes;
}

// The image with its last padding byte changed: a copy that still runs but
// that a rewrite would give away.
std::vector<unsigned char> MarkedImage() {
  std::vector<unsigned char> bytes = Image();
  bytes.back() = 0x5A;
  return bytes;
}

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

bool ReadBytes(const std::string& path, std::vector<unsigned char>* bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD size = GetFileSize(file, nullptr);
  bytes->assign(size, 0);
  DWORD read = 0;
  BOOL ok = size == 0 || ReadFile(file, bytes->data(), size, &read, nullptr);
  CloseHandle(file);
  return ok && read == size;
}

std::string WindowsCopyPath() {
  char folder[MAX_PATH] = "";
  GetWindowsDirectoryA(folder, sizeof folder);
  std::string path = folder;
  if (path.empty() || path.back() != '\\') path += '\\';
  return path + "CGinst27.exe";
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Ends every runtime copy that a test left running and removes the copy,
// whether a file or (in one case) a folder.
void RemoveRuntimeCopy() {
  for (DWORD id : FindProcesses("CGinst27.exe")) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (process == nullptr) continue;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
  }
  std::string copy = WindowsCopyPath();
  SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(copy.c_str());
  RemoveDirectoryA(copy.c_str());
}

class RuntimeStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveRuntimeCopy();
    ASSERT_EQ(GetFileAttributesA(WindowsCopyPath().c_str()), INVALID_FILE_ATTRIBUTES);
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    // A folder with a blank and Korean letters: the package path is passed on
    // unquoted and must arrive as it is.
    folder_ = std::string(temp) + "cg 런타임 " + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(GetTickCount());
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr)) << folder_;
  }

  void TearDown() override {
    RemoveRuntimeCopy();
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  std::string Place(const char* name, const std::vector<unsigned char>& bytes) {
    std::string path = folder_ + "\\" + name;
    EXPECT_TRUE(WriteBytes(path, bytes)) << path;
    files_.push_back(path);
    return path;
  }

  // The command line as a user's double-click gives it, with arguments.
  static std::string CommandLine(const std::string& program, const std::string& arguments) {
    return arguments.empty() ? Quoted(program) : Quoted(program) + " " + arguments;
  }

  // Expects a box from process with the given text and icon, presses OK
  // and returns the exit code.
  static DWORD AnswerBox(const StartedProcess& process, const char* text, BoxIcon icon) {
    SeenBox box;
    EXPECT_TRUE(process.WaitForMessageBox(&box)) << "no message box";
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, text);
    if (box.window != nullptr) {
      EXPECT_EQ(ReadBoxIcon(box.window), icon);
      PressOk(box.window);
    }
    DWORD exitCode = 0xDEAD;
    EXPECT_TRUE(process.WaitForExit(&exitCode)) << "the process did not end";
    return exitCode;
  }

  // Waits for a runtime copy process other than those in known; 0 if none.
  static DWORD WaitForNewCopyProcess(const std::vector<DWORD>& known) {
    for (int i = 0; i < 400; ++i) {
      for (DWORD id : FindProcesses("CGinst27.exe")) {
        bool old = false;
        for (DWORD k : known) old = old || k == id;
        if (!old) return id;
      }
      Sleep(50);
    }
    return 0;
  }

  // Runs a package's bootstrap, which must end with 0 and no box of its own,
  // then checks that the copy was started with "-I" and the package path, and
  // answers the copy's box.
  void ExpectCopyStartedFor(const std::string& package, const std::string& arguments,
                            const std::vector<DWORD>& runningCopies) {
    StartedProcess bootstrap(CommandLine(package, arguments));
    ASSERT_TRUE(bootstrap.Started());
    DWORD exitCode = 0xDEAD;
    ASSERT_TRUE(bootstrap.WaitForExit(&exitCode));
    EXPECT_EQ(exitCode, 0u);

    DWORD copyId = WaitForNewCopyProcess(runningCopies);
    ASSERT_NE(copyId, 0u) << "no runtime copy was started";
    StartedProcess copy(copyId);
    EXPECT_EQ(ProcessCommandLine(copyId), Quoted(WindowsCopyPath()) + " -I" + package);
    // The package behind the image is no real package: the copy's install
    // start refuses it.
    EXPECT_EQ(AnswerBox(copy, kTruncatedText, kIconStop), static_cast<DWORD>(-1));
  }

  std::string folder_;
  std::vector<std::string> files_;
};

struct BareCase {
  const char* name;
  size_t length;
  const char* text;
  BoxIcon icon;
  DWORD exitCode;
};

void PrintTo(const BareCase& c, std::ostream* out) { *out << c.name; }

class BareImageTest : public RuntimeStartTest, public ::testing::WithParamInterface<BareCase> {};

// Without a package behind it the image says why it cannot go on, and puts
// no copy into the Windows folder.
TEST_P(BareImageTest, ShowsItsMessageAndEnds) {
  const BareCase& c = GetParam();
  std::vector<unsigned char> bytes = Image();
  bytes.resize(c.length);
  std::string program = Place("Setuprun.exe", bytes);
  StartedProcess process(CommandLine(program, ""));
  ASSERT_TRUE(process.Started());
  EXPECT_EQ(AnswerBox(process, c.text, c.icon), c.exitCode);
  EXPECT_EQ(GetFileAttributesA(WindowsCopyPath().c_str()), INVALID_FILE_ATTRIBUTES);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BareImageTest,
    ::testing::Values(BareCase{"ExactModule", kModule, kUsageText, kIconExclamation, 0},
                      BareCase{"OneByteShort", kModule - 1, kTruncatedText, kIconStop, kExitFailed},
                      // The packed image leaves at least this much of its
                      // 65,536 bytes as padding.
                      BareCase{"CutInPadding", kModule - 256, kTruncatedText, kIconStop,
                               kExitFailed}),
    [](const ::testing::TestParamInfo<BareCase>& info) { return std::string(info.param.name); });

// The file offset and size of the image's packed code and data.
bool PackedSection(const std::vector<unsigned char>& image, size_t* offset, size_t* size) {
  auto read32 = [&image](size_t at) {
    return image[at] | (image[at + 1] << 8) | (image[at + 2] << 16) | (image[at + 3] << 24);
  };
  size_t pe = read32(0x3c);
  size_t sections = image[pe + 6] | (image[pe + 7] << 8);
  size_t table = pe + 24 + (image[pe + 20] | (image[pe + 21] << 8));
  for (size_t i = 0; i < sections; ++i) {
    const unsigned char* header = &image[table + i * 40];
    if (std::string(reinterpret_cast<const char*>(header), 5) == ".cgzp") {
      *size = read32(table + i * 40 + 16);
      *offset = read32(table + i * 40 + 20);
      return true;
    }
  }
  return false;
}

// A setup file damaged in the runtime's own packed code ends at once, before
// any of that code runs, and puts no copy into the Windows folder.
TEST_F(RuntimeStartTest, ADamagedPackedImageEndsWithoutRunningIt) {
  std::vector<unsigned char> bytes = Image();
  size_t offset = 0, size = 0;
  ASSERT_TRUE(PackedSection(bytes, &offset, &size));
  ASSERT_GT(size, 1000u);
  bytes[offset + size / 2] ^= 0x10;
  std::string program = Place("Setuprun.exe", bytes);
  StartedProcess process(CommandLine(program, ""));
  ASSERT_TRUE(process.Started());
  DWORD exitCode = 0;
  ASSERT_TRUE(process.WaitForExit(&exitCode)) << "the process did not end";
  EXPECT_EQ(exitCode, kExitFailed);
  EXPECT_EQ(GetFileAttributesA(WindowsCopyPath().c_str()), INVALID_FILE_ATTRIBUTES);
}

struct SwitchCase {
  const char* name;
  const char* arguments;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

// "~i" on a package selects the finish after a restart even so: no
// bootstrap runs and no copy appears; without its end-install information
// file it says so. ("-i" is run for real by the install worker's tests.)
TEST_F(RuntimeStartTest, FinishAfterRestartSwitchDoesNotBootstrap) {
  std::string package = Place("setup.exe", Package(300));
  // An entry's argument: a hash, a blank and the path of a file not there.
  StartedProcess process(CommandLine(package, "~i" + std::string(64, '0') + " C:\\tmp\\_cg1.tmp"));
  ASSERT_TRUE(process.Started());
  EXPECT_EQ(AnswerBox(process, "Install information file not found.\n\nAborting installation.",
                      kIconStop),
            kExitFailed);
  EXPECT_EQ(GetFileAttributesA(WindowsCopyPath().c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(FindProcesses("CGinst27.exe").empty());
}

// The uninstaller's switches on a package: "-U" looks for the uninstall
// information file it names, "-u" removes what a restart left and ends
// quietly; neither bootstraps.
TEST_F(RuntimeStartTest, UninstallSwitchesDoNotBootstrap) {
  std::string package = Place("setup.exe", Package(300));
  StartedProcess uninstall(CommandLine(package, "-UC:\\App\\CGU0001.inf"));
  ASSERT_TRUE(uninstall.Started());
  EXPECT_EQ(
      AnswerBox(uninstall, "Uninstall information file not found.\n\nAborting uninstallation.",
                kIconStop),
      kExitFailed);
  StartedProcess cleanup(CommandLine(package, "-uCargomaker absent product"));
  ASSERT_TRUE(cleanup.Started());
  DWORD exitCode = 0xDEAD;
  EXPECT_TRUE(cleanup.WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(GetFileAttributesA(WindowsCopyPath().c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(FindProcesses("CGinst27.exe").empty());
}

class PackageBootstrapTest : public RuntimeStartTest,
                             public ::testing::WithParamInterface<SwitchCase> {};

// A package, started with no switch or with one the runtime does not know,
// copies its first 65,536 bytes into the Windows folder and starts that copy.
TEST_P(PackageBootstrapTest, CopiesItsHeadAndStartsTheCopy) {
  std::vector<unsigned char> packageBytes = Package(5000);
  std::string package = Place("내 설치.exe", packageBytes);
  ExpectCopyStartedFor(package, GetParam().arguments, {});
  std::vector<unsigned char> copy;
  ASSERT_TRUE(ReadBytes(WindowsCopyPath(), &copy));
  ASSERT_EQ(copy.size(), kModule);
  EXPECT_TRUE(std::equal(copy.begin(), copy.end(), packageBytes.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PackageBootstrapTest,
    ::testing::Values(SwitchCase{"NoSwitch", ""}, SwitchCase{"UnknownSwitch", "/I"},
                      SwitchCase{"SwitchCaseMatters", "-x"}, SwitchCase{"OneCharacter", "-"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

// A copy left by an earlier installation that nothing uses is replaced by
// this package's head, whatever it held.
TEST_F(RuntimeStartTest, ReplacesAnIdleOlderCopy) {
  ASSERT_TRUE(WriteBytes(WindowsCopyPath(), std::vector<unsigned char>(100000, 0xCC)));
  std::vector<unsigned char> packageBytes = Package(70000);
  std::string package = Place("setup.exe", packageBytes);
  ExpectCopyStartedFor(package, "", {});
  std::vector<unsigned char> copy;
  ASSERT_TRUE(ReadBytes(WindowsCopyPath(), &copy));
  ASSERT_EQ(copy.size(), kModule);
  EXPECT_TRUE(std::equal(copy.begin(), copy.end(), packageBytes.begin()));
}

// The copy's last-write time, to tell whether the bootstrap wrote it.
bool CopyTime(FILETIME* time) {
  HANDLE file = CreateFileA(WindowsCopyPath().c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BOOL ok = GetFileTime(file, nullptr, nullptr, time);
  CloseHandle(file);
  return ok != FALSE;
}

// Writes the copy with bytes and a last-write time of 2001 that no write of
// the bootstrap would leave.
void WriteOldCopy(const std::vector<unsigned char>& bytes) {
  ASSERT_TRUE(WriteBytes(WindowsCopyPath(), bytes));
  HANDLE file = CreateFileA(WindowsCopyPath().c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  SYSTEMTIME old = {2001, 1, 1, 1, 0, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&old, &time);
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
  CloseHandle(file);
}

struct BusyCopyCase {
  const char* name;
  bool ownBytes;  // the copy holds this package's image, or a marked one
  bool running;   // a first installation runs it, or it is only held open
};

void PrintTo(const BusyCopyCase& c, std::ostream* out) { *out << c.name; }

class BusyCopyTest : public RuntimeStartTest, public ::testing::WithParamInterface<BusyCopyCase> {};

// A copy that another installation runs or holds open cannot be rewritten.
// The package starts it only when its bytes are the package's own image:
// another version, or a file someone put there, is never started.
TEST_P(BusyCopyTest, StartsItOnlyWhenItIsThisImage) {
  const BusyCopyCase& c = GetParam();
  std::vector<unsigned char> bytes = c.ownBytes ? Image() : MarkedImage();
  WriteOldCopy(bytes);
  FILETIME before;
  ASSERT_TRUE(CopyTime(&before));
  HANDLE held = INVALID_HANDLE_VALUE;
  std::unique_ptr<StartedProcess> first;
  SeenBox firstBox;
  if (c.running) {
    first.reset(new StartedProcess(CommandLine(WindowsCopyPath(), "-Urunning")));
    ASSERT_TRUE(first->Started());
    ASSERT_TRUE(first->WaitForMessageBox(&firstBox));
  } else {
    held = CreateFileA(WindowsCopyPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
  }
  std::vector<DWORD> running;
  if (first) running.push_back(first->Id());

  std::string package = Place("setup.exe", Package(2000));
  if (c.ownBytes) {
    ExpectCopyStartedFor(package, "", running);
  } else {
    StartedProcess bootstrap(CommandLine(package, ""));
    ASSERT_TRUE(bootstrap.Started());
    EXPECT_EQ(AnswerBox(bootstrap, kCantInitializeText, kIconStop), kExitFailed);
    EXPECT_EQ(FindProcesses("CGinst27.exe"), running) << "another copy was started";
  }
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  std::vector<unsigned char> copy;
  ASSERT_TRUE(ReadBytes(WindowsCopyPath(), &copy));
  EXPECT_EQ(copy, bytes);
  FILETIME after;
  ASSERT_TRUE(CopyTime(&after));
  EXPECT_EQ(CompareFileTime(&before, &after), 0) << "the copy was written";

  if (first) {
    // The first copy's box says that its uninstall information is missing.
    PressOk(firstBox.window);
    DWORD exitCode = 0xDEAD;
    EXPECT_TRUE(first->WaitForExit(&exitCode));
    EXPECT_EQ(exitCode, kExitFailed);
  }
}

INSTANTIATE_TEST_SUITE_P(Copies, BusyCopyTest,
                         ::testing::Values(BusyCopyCase{"OwnImageHeldOpen", true, false},
                                           BusyCopyCase{"OwnImageRunning", true, true},
                                           BusyCopyCase{"OtherBytesHeldOpen", false, false},
                                           BusyCopyCase{"OtherBytesRunning", false, true}),
                         [](const ::testing::TestParamInfo<BusyCopyCase>& info) {
                           return std::string(info.param.name);
                         });

// When the copy cannot be started (here a folder stands where it belongs),
// the bootstrap says so and fails.
TEST_F(RuntimeStartTest, ReportsACopyThatCannotBeStarted) {
  ASSERT_TRUE(CreateDirectoryA(WindowsCopyPath().c_str(), nullptr));
  std::string package = Place("setup.exe", Package(2000));
  StartedProcess bootstrap(CommandLine(package, ""));
  ASSERT_TRUE(bootstrap.Started());
  EXPECT_EQ(AnswerBox(bootstrap, kCantInitializeText, kIconStop), kExitFailed);
  EXPECT_TRUE(FindProcesses("CGinst27.exe").empty());
}

// When the Windows folder refuses the copy and no copy is there, a file of
// that name beside the setup file (the first place the system would search)
// must not be started in its stead.
TEST_F(RuntimeStartTest, NeverStartsAPlantedCopyBesideThePackage) {
  ASSERT_TRUE(CreateDirectoryA(WindowsCopyPath().c_str(), nullptr));
  Place("CGinst27.exe", Image());
  std::string package = Place("setup.exe", Package(2000));
  StartedProcess bootstrap(CommandLine(package, ""));
  ASSERT_TRUE(bootstrap.Started());
  EXPECT_EQ(AnswerBox(bootstrap, kCantInitializeText, kIconStop), kExitFailed);
  EXPECT_TRUE(FindProcesses("CGinst27.exe").empty());
}

}  // namespace
}  // namespace cg::test
