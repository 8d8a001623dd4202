// The signing tool as the builder runs it on Windows: looked for on the
// PATH only, every argument handed over whole, its output and exit status
// taken; without it a signed build is refused before anything is written.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/engine/default_wizard_bitmap.h"
#include "builder/engine/package_build.h"
#include "builder/engine/sign_tool.h"
#include "tests/support/scripted_host.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace test {
namespace {

// Copies a small helper program under the name osslsigncode.exe into a folder of its own, then
// steers the search for it through PATH and the current folder. The helper echoes its arguments
// and exits with the status it finds in CG_STAND_IN_STATUS, which shows what RunSignTool passed on
// and took back. PATH, that variable and the current folder belong to the whole process, so the
// fixture saves or clears them around each test. The tests that expect no tool need a machine
// whose own PATH has none.
std::string StandIn() { return TestProgramFolder() + "\\sign_tool_stand_in.exe"; }

// The process id keeps test programs that run side by side out of each other's folder.
std::string TempFolder(const char* name) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + name + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

class SignToolTest : public ::testing::Test {
 protected:
  SignToolTest() : folder_(TempFolder("cg_sign_tool_")) {
    // Large enough for the longest value Windows allows an environment variable.
    char path[32768] = "";
    GetEnvironmentVariableA("PATH", path, sizeof path);
    path_ = path;
    char current[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof current, current);
    current_ = current;
    CopyFileA(StandIn().c_str(), (folder_ + "\\osslsigncode.exe").c_str(), FALSE);
  }
  ~SignToolTest() override {
    SetEnvironmentVariableA("PATH", path_.c_str());
    SetEnvironmentVariableA("CG_STAND_IN_STATUS", nullptr);
    // Windows does not remove a folder that is a process's current folder, so this comes before
    // the removal below.
    SetCurrentDirectoryA(current_.c_str());
    DeleteFileA((folder_ + "\\osslsigncode.exe").c_str());
    RemoveDirectoryA(folder_.c_str());
  }

  std::string folder_, path_, current_;
};

TEST_F(SignToolTest, FoundOnThePathWithEveryArgumentWhole) {
  SetEnvironmentVariableA("PATH", (folder_ + ";" + path_).c_str());
  SetEnvironmentVariableA("CG_STAND_IN_STATUS", "3");
  ASSERT_TRUE(SignToolFound());
  // The arguments cover the hard cases of Windows quoting: blanks, a backslash at the end, quotes,
  // and backslashes in front of a quote.
  SignToolRun run = RunSignTool(
      {"sign", "C:\\Program Files\\key.pem", "C:\\ends in\\", "say \"hi\"", "a\\\\\"b"});
  EXPECT_TRUE(run.found && run.started);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output,
            "[sign]\r\n[C:\\Program Files\\key.pem]\r\n[C:\\ends in\\]\r\n[say \"hi\"]\r\n"
            "[a\\\\\"b]\r\nstand-in done\r\n");
}

TEST_F(SignToolTest, NotTakenFromTheCurrentFolder) {
  SetEnvironmentVariableA("PATH", path_.c_str());
  // The tool now lies in the current folder, where a plain CreateProcess search would find it.
  ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
  EXPECT_FALSE(SignToolFound());
  SignToolRun run = RunSignTool({"--version"});
  EXPECT_FALSE(run.found);
  EXPECT_FALSE(run.started);
}

TEST_F(SignToolTest, ASignedBuildWithoutTheToolIsRefusedBeforeAnythingIsWritten) {
  SetEnvironmentVariableA("PATH", path_.c_str());
  std::string out = TempFolder("cg_sign_out_");
  MemoryProject project;
  ScriptedHost host{project};
  BuildState state;
  state.outputPath = out + "\\setup.exe";
  // Both signing files exist, which leaves the missing tool as the reason for the refusal.
  state.signing.certificate = StandIn();  // any file that exists
  state.signing.key = StandIn();
  std::vector<uint8_t> runtime(65536, 0);
  BuildImages images;
  images.runtime = runtime.data();
  images.runtimeSize = 65536;
  images.wizardBitmap = DefaultWizardBitmap();
  EXPECT_EQ(WritePackage(host, project, &state, images), BuildOutcome::kRefused);
  ASSERT_FALSE(host.events.empty());
  EXPECT_EQ(host.events.back(),
            "error: 설치화일에 서명하려면 osslsigncode 프로그램이 있어야 하지만, PATH에서 찾을 수 "
            "없습니다.\n\n설치화일 만들기를 중단합니다.");
  EXPECT_EQ(GetFileAttributesA(state.outputPath.c_str()), INVALID_FILE_ATTRIBUTES);
  RemoveDirectoryA(out.c_str());
}

}  // namespace
}  // namespace test
}  // namespace cg
