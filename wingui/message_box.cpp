/*
 * The short form supplies the application's main window and title, then forwards to the full form,
 * which returns the id of the pressed button.
 */
#include "wingui/message_box.h"

#include "wingui/application.h"

namespace cg {
namespace wingui {

int MessageBoxText(const std::string& text, UINT type) {
  return MessageBoxText(Application::MainWindow(), text, Application::Title(), type);
}

int MessageBoxText(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  return MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

}  // namespace wingui
}  // namespace cg
