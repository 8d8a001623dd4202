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

// A project built up to its completion dialog.
class BuilderTestRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Ready());
    GeneralFields fields = BuildableFields(folder_.Path());
    setup_ = fields.outputFolder + "\\" + fields.fileName;
    builder_ = std::make_unique<Builder>(folder_);
    ASSERT_TRUE(builder_->Started());
    ASSERT_TRUE(OpenProject(*builder_, "Test", fields));
    completion_ = BuildToCompletion(*builder_);
    ASSERT_NE(completion_, nullptr) << DescribeWindows(builder_->Process().Id());
  }

  BuilderFolder folder_{"test_run"};
  std::string setup_;
  std::unique_ptr<Builder> builder_;
  HWND completion_ = nullptr;
};

TEST_F(BuilderTestRun, TestStartsTheNewSetupFileAtItsWelcomePage) {
  ASSERT_TRUE(ClickButton(completion_, IDC_COMPLETION_TEST));
  std::unique_ptr<StartedProcess> setupCopy = WaitForSetupCopy(setup_);
  ASSERT_NE(setupCopy, nullptr);
  HWND welcome =
      WaitForPageWithText(*setupCopy, IDC_WELCOME_TEXT, "데모 제품의 설치를 시작합니다.");
  EXPECT_NE(welcome, nullptr) << DescribeWindows(setupCopy->Id());
  EXPECT_TRUE(IsIconic(builder_->Window()));
  EXPECT_TRUE(builder_->NoBoxWithin(300));
  // The copy is ended with its process when it goes out of scope.
  setupCopy.reset();
  EXPECT_EQ(builder_->Close(), 0);
}

TEST_F(BuilderTestRun, ASetupFileThatCannotStartIsSaidSo) {
  ASSERT_TRUE(DeleteFileA(setup_.c_str()));
  ASSERT_TRUE(ClickButton(completion_, IDC_COMPLETION_TEST));
  SeenBox box;
  ASSERT_TRUE(builder_->WaitForBox(&box)) << DescribeWindows(builder_->Process().Id());
  EXPECT_EQ(box.caption, "설치화일 테스트");
  EXPECT_EQ(box.text, "설치화일을 실행하는 중 오류가 발생했습니다.");
  AnswerBox(box.window, IDOK);
  ASSERT_TRUE(WaitForBoxClosed(box.window));
  EXPECT_EQ(builder_->Close(), 0);
}

}  // namespace
}  // namespace cg::test
