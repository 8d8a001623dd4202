// A small install run for the wizard's pages: a scratch package folder with
// an install information file, the run's session filled from it, a stand-in
// main window that records the notifications the pages post, and a helper
// that answers the message box a page shows, as a user would.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/win32/seen_box.h"

namespace cg::test {

// Answers the next message boxes of this process (not pages), one after
// the other, by pressing the buttons given; stops looking once Wait() is
// called and no box is up.
class BoxAnswer {
 public:
  explicit BoxAnswer(int button) : BoxAnswer(std::vector<int>{button}) {}
  explicit BoxAnswer(std::vector<int> buttons);
  ~BoxAnswer();
  // What was seen of the first box; an empty text when none came.
  SeenBox Wait();
  // Every box seen, in order.
  std::vector<SeenBox> WaitAll();

 private:
  std::atomic<bool> stop_{false};
  std::future<std::vector<SeenBox>> seen_;
};

class WizardFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A key of the install information file.
  void SetInfo(const char* section, const char* key, const char* value);
  // Runs the run's message handling for a while.
  void Pump(int milliseconds = 100);
  // Pumps until predicate holds or the time is up.
  bool PumpUntil(bool (*predicate)(), int milliseconds = 5000);

  // Opens a page with the stand-in main window as owner.
  HWND Open(int templateId, DLGPROC procedure, LPARAM param = 0);
  std::string Text(HWND page, int id) const;
  // Clicks a button the way a user does (BM_CLICK), answering a box with
  // answer when one comes up; the box seen.
  SeenBox Click(HWND page, int id, int answer = IDNO);
  SeenBox Close(HWND page, int answer = IDNO);

  // Notifications posted to the main window, in order (code, value).
  std::vector<std::pair<int, LPARAM>> Posted();

  std::string folder_;       // the package folder
  std::string installInfo_;  // its install information file
  std::string record_;       // the uninstall record being built
  HWND main_ = nullptr;
};

}  // namespace cg::test
