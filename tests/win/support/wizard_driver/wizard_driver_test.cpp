// The wizard driver against its own small dialog program, run as a separate
// process under Wine: pages found and told from message boxes, texts and
// states read across the process boundary, fields typed into, boxes ticked,
// buttons pressed, boxes answered, and the program's exit code read.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/win/support/wizard_driver/driver_test_dialog_ids.h"
#include "tests/support/win32/text_files.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {
namespace {

std::string DialogProgram() { return "\"" + TestProgramFolder() + "\\driver_test_dialog.exe\""; }

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    process_ = std::make_unique<StartedProcess>(DialogProgram());
    ASSERT_TRUE(process_->Started());
    page_ = WaitForPageWithText(*process_, kTitleText, "Page one");
    ASSERT_NE(page_, nullptr);
  }

  // The exit code, or -1 when the program is still running after a while.
  int ExitCode(DWORD timeoutMs = 10000) {
    DWORD code = 0;
    return process_->WaitForExit(&code, timeoutMs) ? static_cast<int>(code) : -1;
  }

  std::unique_ptr<StartedProcess> process_;
  HWND page_ = nullptr;
};

TEST_F(DriverTest, ReadsTextsAndStatesOfThePage) {
  EXPECT_FALSE(IsMessageBox(page_));
  EXPECT_EQ(WindowCaption(page_), "Driver test");
  EXPECT_EQ(ControlText(page_, kKoreanText), "설치 폴더 선택") << "code page 949 across processes";
  EXPECT_EQ(ControlText(page_, kNextButton), "Next");
  EXPECT_EQ(ControlText(page_, kReadOnlyEdit), "fixed");
  EXPECT_EQ(DefaultButton(page_), kNextButton);

  struct {
    int id;
    bool exists, enabled, visible;
  } const states[] = {{kNextButton, true, true, true},
                      {kDisabledButton, true, false, true},
                      {kHiddenButton, true, true, false},
                      {4242, false, false, false}};
  for (const auto& state : states) {
    SCOPED_TRACE(state.id);
    EXPECT_EQ(ControlExists(page_, state.id), state.exists);
    EXPECT_EQ(ControlEnabled(page_, state.id), state.enabled);
    EXPECT_EQ(ControlVisible(page_, state.id), state.visible);
  }
}

// A disabled or hidden button, a read-only field, and every button of a page
// under an open box are out of a user's reach, so out of the driver's too.
TEST_F(DriverTest, RefusesWhatAUserCannotReach) {
  EXPECT_FALSE(ClickButton(page_, kDisabledButton));
  EXPECT_FALSE(ClickButton(page_, kHiddenButton));
  EXPECT_FALSE(ClickButton(page_, 4242));
  EXPECT_FALSE(TypeText(page_, kReadOnlyEdit, "changed"));
  EXPECT_EQ(ControlText(page_, kReadOnlyEdit), "fixed");

  ASSERT_TRUE(ClickButton(page_, kCancelButton));
  SeenBox box;
  ASSERT_TRUE(WaitForBox(*process_, &box));
  EXPECT_FALSE(ClickButton(page_, kNextButton)) << "the box disables its page";
  ASSERT_TRUE(AnswerBox(box.window, IDNO));
  EXPECT_EQ(ExitCode(500), -1) << "nothing unreachable was pressed";
  EXPECT_EQ(FindPage(process_->Id()), page_);
}

struct Entry {
  const char* name;
  const char* folder;
  bool tick;
  int exitCode;
};

class WhatTheUserEntered : public DriverTest, public ::testing::WithParamInterface<Entry> {};

// What the driver typed and ticked is what the program read when Next was
// pressed: the field counts as edited, its owner heard of the change.
TEST_P(WhatTheUserEntered, ReachesTheNextPage) {
  const Entry& entry = GetParam();
  ASSERT_TRUE(TypeText(page_, kFolderEdit, entry.folder));
  EXPECT_EQ(ControlText(page_, kFolderEdit), entry.folder);
  ASSERT_TRUE(SetChecked(page_, kTickBox, entry.tick));
  EXPECT_EQ(IsChecked(page_, kTickBox), entry.tick);
  ASSERT_TRUE(ClickButton(page_, kNextButton));

  HWND next = WaitForPage(*process_, kPageWaitMs, page_);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(WaitForControlText(next, kTitleText, "Page two"));
  EXPECT_EQ(ControlText(next, kTypedText), entry.folder);
  EXPECT_EQ(ControlText(next, kStateText),
            std::string("checked=") + (entry.tick ? "1" : "0") + " edited=1 changes=1");
  ASSERT_TRUE(ClickButton(next, kOkButton));
  EXPECT_EQ(ExitCode(), entry.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Entries, WhatTheUserEntered,
                         ::testing::Values(Entry{"PlainFolderUnticked", "C:\\Program Files\\Demo",
                                                 false, 10},
                                           Entry{"KoreanFolderTicked", "C:\\설치 대상", true, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverTest, TicksAndUnticksABox) {
  ASSERT_TRUE(SetChecked(page_, kTickBox, true));
  EXPECT_TRUE(IsChecked(page_, kTickBox));
  ASSERT_TRUE(SetChecked(page_, kTickBox, false));
  EXPECT_FALSE(IsChecked(page_, kTickBox));
}

// The question is found as a box, not as a page; it is read, its buttons and
// default known; a button it lacks cannot be pressed; No keeps the page and
// Yes ends the program.
TEST_F(DriverTest, QuestionBoxIsFoundReadAndAnswered) {
  ASSERT_TRUE(ClickButton(page_, kCancelButton));
  SeenBox box;
  ASSERT_TRUE(WaitForBox(*process_, &box));
  EXPECT_TRUE(IsMessageBox(box.window));
  EXPECT_EQ(box.caption, "Driver test");
  EXPECT_EQ(box.text, "Really stop?");
  EXPECT_EQ(BoxButtons(box.window), (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(DefaultButton(box.window), IDNO);
  EXPECT_EQ(FindPage(process_->Id()), page_) << "the page is still the page under its box";
  EXPECT_FALSE(AnswerBox(box.window, IDOK));
  ASSERT_TRUE(AnswerBox(box.window, IDNO));
  EXPECT_TRUE(WaitForBoxClosed(box.window, 5000));
  EXPECT_EQ(ExitCode(300), -1);

  ASSERT_TRUE(ClickButton(page_, kCancelButton));
  ASSERT_TRUE(WaitForBox(*process_, &box));
  ASSERT_TRUE(AnswerBox(box.window, IDYES));
  EXPECT_EQ(ExitCode(), 3);
}

TEST_F(DriverTest, RetryAndCancelAreAnswered) {
  for (int answer : {IDRETRY, IDCANCEL, IDRETRY}) {
    ASSERT_TRUE(ClickButton(page_, kRetryButton));
    SeenBox box;
    ASSERT_TRUE(WaitForBox(*process_, &box));
    EXPECT_EQ(box.text, "Try again?");
    EXPECT_EQ(BoxButtons(box.window), (std::vector<int>{IDRETRY, IDCANCEL}));
    ASSERT_TRUE(AnswerBox(box.window, answer));
    ASSERT_TRUE(WaitForBoxClosed(box.window, 5000));
  }
  EXPECT_TRUE(WaitForControlText(page_, kRetryCount, "retries=2", 5000))
      << ControlText(page_, kRetryCount);
}

TEST_F(DriverTest, CloseCommandAsksLikeCancel) {
  ASSERT_TRUE(PostCloseCommand(page_));
  SeenBox box;
  ASSERT_TRUE(WaitForBox(*process_, &box));
  EXPECT_EQ(box.text, "Really stop?");
  ASSERT_TRUE(AnswerBox(box.window, IDYES));
  EXPECT_EQ(ExitCode(), 3);
}

// A setup file that cannot be started gives no installation to drive, at
// once rather than after the wait for a runtime copy.
TEST(StartInstallation, GivesNothingForASetupFileThatDoesNotStart) {
  DWORD start = GetTickCount();
  EXPECT_EQ(StartInstallation("C:\\no such folder\\setup.exe", 20000), nullptr);
  EXPECT_LT(GetTickCount() - start, 10000u);
}

}  // namespace
}  // namespace cg::test
