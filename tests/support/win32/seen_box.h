// What a test saw of a message box. Each reader fills what it can tell: a
// box of another process is read through messages (window, caption, text),
// one of the test's own also by its buttons, icon and owner.
#pragma once

#include <windows.h>

#include <string>

namespace cg::test {

struct SeenBox {
  HWND window = nullptr;
  std::string caption;
  std::string text;
  bool yesNo = false;        // it has Yes and No buttons
  bool retryCancel = false;  // it has Retry and Cancel buttons
  bool exclamation = false;  // its icon is the exclamation mark
  bool ownedByPage = false;  // its owner is the page the test drove
};

}  // namespace cg::test
