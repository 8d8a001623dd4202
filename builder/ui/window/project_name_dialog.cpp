/*
 * Asks for a project name and closes only when the store has taken it or the author cancels. The
 * base class runs the field and buttons; OnOK passes the text and the field's modify flag to
 * Accept, where each derived dialog makes its own store call. After a refusal the field is
 * selected again for another try.
 */
#include "builder/ui/window/project_name_dialog.h"

#include "builder/ui/resource_ids.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "settings/record_limits.h"
#include "settings/schema.h"
#include "settings/store_messages.h"
#include "wingui/controls.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

ProjectNameDialog::ProjectNameDialog(int templateId, PageHost& host, ProjectStore& store,
                                     std::string initial)
    : Dialog(templateId, host.OwnerWindow()),
      host_(host),
      store_(store),
      initial_(std::move(initial)) {}

bool ProjectNameDialog::OnInitDialog() {
  HWND field = Item(IDC_PROJECT_NAME);
  // One less than kTextSize leaves room for the closing zero byte.
  SendMessageA(field, EM_LIMITTEXT, kTextSize - 1, 0);
  // Setting the text clears the field's modify flag, so a name that was only filled in counts as
  // unchanged until the author types.
  SetWindowTextA(field, initial_.c_str());
  host_.CentreOnMainWindow(Handle());
  SetFocus(field);
  SendMessageA(field, EM_SETSEL, 0, -1);
  return false;
}

bool ProjectNameDialog::OnCommand(int id, int code, HWND control) {
  // The buttons have ids of their own, so their clicks are led to OnOK and OnCancel here.
  if (id == IDC_PROJECT_NAME_OK && code == BN_CLICKED) {
    OnOK();
    return true;
  }
  if (id == IDC_PROJECT_NAME_CANCEL && code == BN_CLICKED) {
    OnCancel();
    return true;
  }
  return Dialog::OnCommand(id, code, control);
}

void ProjectNameDialog::OnOK() {
  HWND field = Item(IDC_PROJECT_NAME);
  bool modified = SendMessageA(field, EM_GETMODIFY, 0, 0) != 0;
  if (Accept(wingui::WindowText(field), modified)) {
    EndDialog(IDOK);
    return;
  }
  // Any warning has already been shown and closed by Accept, so the focus can return to the field.
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  SendMessageA(field, EM_SETSEL, 0, -1);
}

void ProjectNameDialog::Warn(const char* text, const char* caption) {
  wingui::MessageBoxText(Handle(), text, caption, MB_OK | MB_ICONWARNING);
}

NewProjectDialog::NewProjectDialog(PageHost& host, ProjectStore& store)
    : ProjectNameDialog(IDD_NEW_PROJECT, host, store, std::string()) {}

bool NewProjectDialog::Accept(const std::string& name, bool modified) {
  std::string trimmed = TrimBlanksAndBackslashes(name);
  // An untouched or blank name is refused without a message; the dialog simply stays open.
  if (!modified || IsBlank(trimmed.c_str())) return false;
  if (Store().CreateProject(trimmed)) return true;
  Warn(kCreateProjectFailedText, kCreateProjectCaption);
  return false;
}

RenameProjectDialog::RenameProjectDialog(PageHost& host, ProjectStore& store)
    : ProjectNameDialog(IDD_RENAME_PROJECT, host, store, store.ActiveName()) {}

bool RenameProjectDialog::Accept(const std::string& name, bool modified) {
  // Pressing OK on the old name does not close the dialog; leaving it unchanged takes Cancel.
  if (!modified) return false;
  switch (Store().RenameProject(name)) {
    case RenameResult::kRenamed:
    // With no active project there is nothing to rename and no other name would help, so the
    // dialog closes as after a success.
    case RenameResult::kNoActiveProject:
      return true;
    case RenameResult::kNameTaken:
      Warn(kRenameNameTakenText, kRenameProjectCaption);
      return false;
    case RenameResult::kEmptyName:
    // Both kinds of unusable name share one warning.
    case RenameResult::kInvalidName:
      Warn(kRenameEmptyNameText, kRenameProjectCaption);
      return false;
  }
  return false;
}

}  // namespace ui
}  // namespace cg
