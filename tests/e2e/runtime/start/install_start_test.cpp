// Setuprun started with "-I" and a package: its temporary files exist while
// it runs and are gone when it ends, whether it ended normally, on a damaged
// package or because the same installation is already running.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/image/runtime_image.h"
#include "runtime/resources/resource_ids.h"
#include "tests/support/package_fixture.h"
#include "tests/support/win32/process_driver.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {
namespace {

const char kCorruptText[] =
    "This install file was corrupted or truncated, Please get a new copy of install file.\n\n"
    "Aborting installation.";

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string InstallInfo(const std::string& title, bool background) {
  std::string info = "[General]\r\nTitle=" + title + "\r\nLanguage=1\r\n";
  if (background) info += "[Background]\r\nHeader=\r\n";
  return info;
}

// Names in folder that start with "_cg" (case ignored), files and folders.
std::vector<std::string> RunFiles(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\_cg*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class InstallStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    folder_ = std::string(base) + "cg start " + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(GetTickCount());
    temp_ = folder_ + "\\temp";
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(temp_.c_str(), nullptr));
    runtime_ = folder_ + "\\Setuprun.exe";
    WriteWhole(runtime_, Bytes(kRuntimeImage, kRuntimeImage + kRuntimeImageSize));
    // The runtime takes its temp folder from TEMP, which it inherits.
    char old[MAX_PATH] = "";
    GetEnvironmentVariableA("TEMP", old, sizeof old);
    oldTemp_ = old;
    SetEnvironmentVariableA("TEMP", temp_.c_str());
    package_ = folder_ + "\\setup.exe";
  }

  void TearDown() override {
    SetEnvironmentVariableA("TEMP", oldTemp_.c_str());
    for (const std::string& name : RunFiles(temp_)) {
      std::string path = temp_ + "\\" + name;
      if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
    }
    RemoveDirectoryA(temp_.c_str());
    DeleteFileA(runtime_.c_str());
    DeleteFileA(package_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  void WriteSetup(const std::vector<BlockSpec>& blocks, std::vector<BlockPlace>* places = nullptr) {
    PackageSpec spec;
    spec.blocks = blocks;
    ASSERT_TRUE(WritePackage(package_, spec, places));
  }

  std::string CommandLine() const { return "\"" + runtime_ + "\" -I" + package_; }

  std::string folder_, temp_, oldTemp_, runtime_, package_;
};

// While the main window is up the run's one private folder stands in the
// temp folder with the run's files and its working folder in it; when the
// run ends (the welcome page cancelled) nothing of it stays.
TEST_F(InstallStartTest, TemporaryFilesLiveAsLongAsTheRun) {
  WriteSetup({{"CGII", Text(InstallInfo("Demo", true))}, {"CGWB", Text("BM")}});
  StartedProcess process(CommandLine());
  ASSERT_TRUE(process.Started());
  HWND window = nullptr;
  for (int i = 0; i < 400 && !window; ++i, Sleep(5))
    window = FindWindowA("CGBG", "Installation of Demo");
  ASSERT_NE(window, nullptr);
  std::vector<std::string> names = RunFiles(temp_);
  ASSERT_EQ(names.size(), 1u) << "the private folder alone";
  std::string folder = temp_ + "\\" + names[0];
  EXPECT_TRUE(IsFolder(folder));
  EXPECT_TRUE(IsFolder(folder + "\\work")) << "the working folder";
  for (const char* file : {"install.ini", "record.ini", "files.lst", "finish.ini"}) {
    std::string path = folder + "\\" + file;
    DWORD attributes = GetFileAttributesA(path.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        << file;
  }
  // The welcome page's Cancel ends the run.
  HWND welcome =
      WaitForPageWithText(process, IDC_WELCOME_TEXT, "This will install Demo on your computer.");
  ASSERT_NE(welcome, nullptr);
  ASSERT_TRUE(ClickButton(welcome, IDC_CANCEL));
  DWORD exitCode = 1;
  ASSERT_TRUE(process.WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, 0u);
  EXPECT_TRUE(RunFiles(temp_).empty());
}

struct Damage {
  const char* name;
  const char* firstBlock;
  int crcDelta;  // added to the stored CRC of the first block
};

class DamagedPackageTest : public InstallStartTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPackageTest, ShowsCorruptedMessageAndLeavesNothing) {
  std::vector<BlockPlace> places;
  WriteSetup({{GetParam().firstBlock, Text(InstallInfo("Demo", false))}}, &places);
  if (GetParam().crcDelta) {
    Bytes bytes = ReadWhole(package_);
    ASSERT_GT(bytes.size(), places[0].headerStart + 12);
    bytes[places[0].headerStart + 12] += GetParam().crcDelta;
    WriteWhole(package_, bytes);
  }
  StartedProcess process(CommandLine());
  ASSERT_TRUE(process.Started());
  SeenBox box;
  ASSERT_TRUE(process.WaitForMessageBox(&box));
  EXPECT_EQ(box.text, kCorruptText);
  EXPECT_EQ(box.caption, "Cargomaker");
  EXPECT_EQ(ReadBoxIcon(box.window), kIconStop);
  EXPECT_TRUE(RunFiles(temp_).empty()) << "already cleaned when the message shows";
  PressOk(box.window);
  DWORD exitCode = 0;
  ASSERT_TRUE(process.WaitForExit(&exitCode));
  EXPECT_EQ(exitCode, static_cast<DWORD>(-1));
  EXPECT_TRUE(RunFiles(temp_).empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedPackageTest,
                         ::testing::Values(Damage{"WrongFirstBlock", "CGWB", 0},
                                           Damage{"CrcMismatch", "CGII", 1}),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

// A window of class "CGBG" with the same title stands for the running copy:
// the new one restores it and ends with 0, leaving nothing behind.
UINT restoreSeen = 0;
LRESULT CALLBACK RunningCopyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_RESTORE) {
    ++restoreSeen;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(InstallStartTest, SecondCopyOfTheSameInstallationRestoresTheFirst) {
  WriteSetup({{"CGII", Text(InstallInfo("Twin", false))}});
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = RunningCopyProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "CGBG";
  RegisterClassA(&windowClass);
  HWND running = CreateWindowA("CGBG", "Installation of Twin", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(running, nullptr);
  restoreSeen = 0;
  StartedProcess process(CommandLine());
  ASSERT_TRUE(process.Started());
  DWORD exitCode = 1;
  for (int i = 0; i < 3000 && !process.WaitForExit(&exitCode, 0); ++i) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(5);
  }
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(restoreSeen, 1u);
  EXPECT_TRUE(RunFiles(temp_).empty());
  DestroyWindow(running);
  UnregisterClassA("CGBG", GetModuleHandleA(nullptr));
}

}  // namespace
}  // namespace cg::test
