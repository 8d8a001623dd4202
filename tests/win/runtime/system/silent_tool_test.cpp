// The package's installer tool, run last by the step's worker: its command
// line, the wizard page hidden while it runs, and the tool deleted
// afterwards, each only when the package asks for it.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/session/install_session.h"
#include "tests/win/runtime/system/step_fixture.h"

namespace cg {
namespace {

TEST_F(StepTest, TheInstallerToolRunsLastAsThePackageAsks) {
  const struct {
    const char* hide;
    const char* remove;
  } cases[] = {{"1", "1"}, {"0", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("hide ") + c.hide + ", delete " + c.remove);
    TearDown();
    SetUp();
    const std::string tool = install_ + "\\setup tool.exe";
    const std::string marker = install_ + "\\marker.txt";
    ASSERT_TRUE(
        CopyFileA((TestProgramFolder() + "\\silent_tool_helper.exe").c_str(), tool.c_str(), FALSE));
    ShowWindow(page_, SW_SHOWNOACTIVATE);
    Info("Run", "SilentToolPath", "{InstallDir}\\setup tool.exe");
    Info("Run", "SilentToolArg", "{InstallDir}\\marker.txt");
    Info("Run", "HideWizardWindow", c.hide);
    Info("Run", "DeleteSilentTool", c.remove);
    RunStep();
    EXPECT_TRUE(boxes_.empty());
    std::string seen = ReadTextFile(marker);
    EXPECT_EQ("\"" + tool + "\" " + marker + "\n" + (c.hide[0] == '1' ? "0" : "1") + "\n", seen);
    EXPECT_EQ(c.hide[0] != '1', IsWindowVisible(page_) != FALSE);
    EXPECT_EQ(c.remove[0] != '1', GetFileAttributesA(tool.c_str()) != INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(StepTest, WithoutAToolTheInstallationFinishesAllTheSame) {
  ShowWindow(page_, SW_SHOWNOACTIVATE);
  Info("Run", "HideWizardWindow", "1");
  RunStep();
  EXPECT_TRUE(IsWindowVisible(page_));
}

}  // namespace
}  // namespace cg
