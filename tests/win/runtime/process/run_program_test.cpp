// RunProgram starting a real helper program under Wine: the command line it
// builds, the working folder it chooses, the system search for a program
// that is not where it was said to be, and waiting or not.
#include "runtime/process/run_program.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

std::string CurrentFolder() {
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}

class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    folder_ = std::string(temp) + "cg 실행 " + std::to_string(GetTickCount());
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    helper_ = folder_ + "\\helper.exe";
    ASSERT_TRUE(CopyFileA((test::TestProgramFolder() + "\\run_program_helper.exe").c_str(),
                          helper_.c_str(), FALSE));
    // Wine hands a child's environment value with double-byte letters back
    // cut short, so the helper's log lies on a plain path.
    log_ =
        std::string(temp) + "cg_run_program_seen_" + std::to_string(GetCurrentProcessId()) + ".txt";
    SetEnvironmentVariableA("CG_HELPER_LOG", log_.c_str());
    SetEnvironmentVariableA("CG_HELPER_GO", nullptr);
  }

  void TearDown() override {
    SetEnvironmentVariableA("CG_HELPER_LOG", nullptr);
    SetEnvironmentVariableA("CG_HELPER_GO", nullptr);
    // The helper may still be writing when a test failed early.
    for (int i = 0; i < 100 && !DeleteFileA(helper_.c_str()); ++i) Sleep(50);
    DeleteFileA(log_.c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  // The helper's command line and working folder, once it has written them.
  bool Seen(std::string* commandLine, std::string* folder, DWORD timeoutMs = 0) {
    DWORD start = GetTickCount();
    for (;;) {
      std::ifstream in(log_, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      std::string all = text.str();
      size_t first = all.find('\n');
      if (first != std::string::npos && all.find('\n', first + 1) != std::string::npos) {
        *commandLine = all.substr(0, first);
        *folder = all.substr(first + 1, all.find('\n', first + 1) - first - 1);
        return true;
      }
      if (GetTickCount() - start >= timeoutMs) return false;
      Sleep(50);
    }
  }

  std::string folder_;
  std::string helper_;
  std::string log_;
};

TEST_F(RunProgramTest, QuotesTheProgramAndRunsInItsFolder) {
  ASSERT_EQ(RunProgram(helper_.c_str(), "-IC:\\My Setup\\설치.exe", 1), 1);
  std::string commandLine, folder;
  ASSERT_TRUE(Seen(&commandLine, &folder)) << "waited, yet the helper had not finished";
  EXPECT_EQ(commandLine, "\"" + helper_ + "\" -IC:\\My Setup\\설치.exe");
  EXPECT_EQ(folder, folder_);
}

// A program that is not where it was said to be is looked for by name: the
// system finds this one beside the test, and the working folder is inherited.
TEST_F(RunProgramTest, MissingProgramIsSearchedByName) {
  std::string absent = folder_ + "\\없는 폴더\\run_program_helper.exe";
  ASSERT_EQ(RunProgram(absent.c_str(), "x", 1), 1);
  std::string commandLine, folder;
  ASSERT_TRUE(Seen(&commandLine, &folder));
  EXPECT_EQ(commandLine, "\"run_program_helper.exe\" x");
  EXPECT_EQ(folder, CurrentFolder());
}

TEST_F(RunProgramTest, ReportsAProgramThatCannotStart) {
  std::string absent = folder_ + "\\cg_no_such_program_anywhere.exe";
  EXPECT_EQ(RunProgram(absent.c_str(), "", 0), 0);
  EXPECT_EQ(RunProgram(folder_.c_str(), "", 0), 0);  // a folder is no program
}

// Without wait the call returns while the program still runs: the helper
// writes nothing until the test lets it go after the call.
TEST_F(RunProgramTest, ReturnsAtOnceWithoutWait) {
  std::string eventName = "cg_run_program_go_" + std::to_string(GetCurrentProcessId());
  HANDLE go = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
  ASSERT_NE(go, nullptr);
  SetEnvironmentVariableA("CG_HELPER_GO", eventName.c_str());
  ASSERT_EQ(RunProgram(helper_.c_str(), "nowait", 0), 1);
  std::string commandLine, folder;
  EXPECT_FALSE(Seen(&commandLine, &folder));
  SetEvent(go);
  EXPECT_TRUE(Seen(&commandLine, &folder, 20000));
  EXPECT_EQ(commandLine, "\"" + helper_ + "\" nowait");
  CloseHandle(go);
}

// A command line too long for the runtime's buffer is refused, not cut.
TEST_F(RunProgramTest, RefusesALineThatDoesNotFit) {
  std::string arguments(2000, 'a');
  EXPECT_EQ(RunProgram(helper_.c_str(), arguments.c_str(), 1), 0);
  std::string commandLine, folder;
  EXPECT_FALSE(Seen(&commandLine, &folder));
}

}  // namespace
}  // namespace cg
