// The completion dialog's test run: the builder goes to the task bar and
// the new setup file starts as the author's users start it, up to its
// welcome page; a setup file that cannot start is said so. The runtime's
// copy in the Windows folder is shared with the runtime's own tests, so these
// cases run alone.
#include <gtest/gtest.h>

#include "builder/ui/resource_ids.h"
#include "runtime/resources/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"

namespace cg::test {
namespace {

// The runtime copy started for the setup file: the process that shows the
// wizard.
std::unique_ptr<StartedProcess> WaitForSetupCopy(const std::string& setup) {
  const std::string wanted = "-I" + setup;
  DWORD start = GetTickCount();
  while (GetTickCount() - start < kPageWaitMs) {
    for (DWORD id : FindProcesses("CGinst27.exe")) {
      std::string line = ProcessCommandLine(id);
      if (line.size() >= wanted.size() &&
          line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0)
        return std::make_unique<StartedProcess>(id);
    }
    Sleep(50);
  }
  return nullptr;
}

TEST(BuilderTestRun, TestStartsTheNewSetupFileAtItsWelcomePage) {
  BuilderFolder folder("test_run");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(CreateProject(builder, "Test"));
  ASSERT_TRUE(FillGeneralPage(builder, fields));
  HWND completion = BuildToCompletion(builder);
  ASSERT_NE(completion, nullptr) << DescribeWindows(builder.Process().Id());
  ASSERT_TRUE(ClickButton(completion, IDC_COMPLETION_TEST));

  std::unique_ptr<StartedProcess> setupCopy = WaitForSetupCopy(setup);
  ASSERT_NE(setupCopy, nullptr);
  HWND welcome =
      WaitForPageWithText(*setupCopy, IDC_WELCOME_TEXT, "데모 제품의 설치를 시작합니다.");
  EXPECT_NE(welcome, nullptr) << DescribeWindows(setupCopy->Id());
  EXPECT_TRUE(IsIconic(builder.Window()));
  EXPECT_TRUE(builder.NoBoxWithin(300));
  // The copy is ended with its process when it goes out of scope.
  setupCopy.reset();
  EXPECT_EQ(builder.Close(), 0);
}

TEST(BuilderTestRun, ASetupFileThatCannotStartIsSaidSo) {
  BuilderFolder folder("test_fails");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(CreateProject(builder, "Test"));
  ASSERT_TRUE(FillGeneralPage(builder, fields));
  HWND completion = BuildToCompletion(builder);
  ASSERT_NE(completion, nullptr);
  ASSERT_TRUE(DeleteFileA(setup.c_str()));
  ASSERT_TRUE(ClickButton(completion, IDC_COMPLETION_TEST));
  SeenBox box;
  ASSERT_TRUE(builder.WaitForBox(&box)) << DescribeWindows(builder.Process().Id());
  EXPECT_EQ(box.caption, "설치화일 테스트");
  EXPECT_EQ(box.text, "설치화일을 실행하는 중 오류가 발생했습니다.");
  AnswerBox(box.window, IDOK);
  ASSERT_TRUE(WaitForBoxClosed(box.window));
  EXPECT_EQ(builder.Close(), 0);
}

}  // namespace
}  // namespace cg::test
