/*
 * Announces a finished build in front of other windows, with a beep, and returns the choice
 * through DoModal.
 */
#include "builder/ui/build/completion_dialog.h"

#include "builder/ui/resource_ids.h"

namespace cg {
namespace ui {

CompletionDialog::CompletionDialog(HWND owner, PageHost& host)
    : Dialog(IDD_COMPLETION, owner), host_(host) {}

bool CompletionDialog::OnInitDialog() {
  host_.CentreOnMainWindow(Handle());
  SetForegroundWindow(Handle());
  MessageBeep(MB_OK);
  return true;
}

bool CompletionDialog::OnCommand(int id, int code, HWND control) {
  if ((id == IDC_COMPLETION_OK || id == IDC_COMPLETION_TEST) && code == BN_CLICKED) {
    // The progress dialog compares this id with IDC_COMPLETION_TEST; any other result means no
    // test run.
    EndDialog(id);
    return true;
  }
  return Dialog::OnCommand(id, code, control);
}

void CompletionDialog::OnCancel() { EndDialog(IDC_COMPLETION_OK); }

}  // namespace ui
}  // namespace cg
