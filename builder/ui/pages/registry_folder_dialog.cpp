/*
 * Splits an install folder text into registry parts for editing and puts the parts together again
 * on OK. installFolder_ is both input and output: OnInitDialog reads it to fill the fields, and
 * OnOK hands it to RegistryFolderText for the new text. The caller should therefore read
 * InstallFolder() only after the dialog has ended with IDOK. The position in the root box serves
 * as the root code in both directions.
 */
#include "builder/ui/pages/registry_folder_dialog.h"

#include "builder/ui/frame/word_lists.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "settings/record_limits.h"
#include "settings/registry_folder.h"
#include "settings/registry_folder_editor.h"
#include "settings/schema.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

constexpr char kEditorCaption[] = "Reg 폴더 예약어 편집";
// One below kTextSize; it limits typing in the three edit fields and in the fallback box alike.
constexpr int kFieldLimit = int(kTextSize) - 1;

}  // namespace

RegistryFolderDialog::RegistryFolderDialog(PageHost& host, const std::string& installFolder)
    : Dialog(IDD_REGISTRY_FOLDER, host.OwnerWindow()), host_(host), installFolder_(installFolder) {}

bool RegistryFolderDialog::OnInitDialog() {
  SetWindowTextA(Handle(), kEditorCaption);
  wingui::ComboBox root;
  root.Attach(Item(IDC_REGISTRY_ROOT));
  // The position in the box is used as rootCode, so the names must stay in array order and the box
  // must not sort them.
  for (const char* name : kRegistryRootLongNames) root.AddString(name);
  for (int id : {IDC_REGISTRY_SUBKEY, IDC_REGISTRY_VALUE_NAME, IDC_REGISTRY_SUB_FOLDER})
    SendDlgItemMessageA(Handle(), id, EM_LIMITTEXT, kFieldLimit, 0);
  SendDlgItemMessageA(Handle(), IDC_REGISTRY_FALLBACK, CB_LIMITTEXT, kFieldLimit, 0);
  FillWordList(Item(IDC_REGISTRY_FALLBACK), WordPicker::kFallbackFolder);
  host_.CentreOnMainWindow(Handle());

  RegistryFolderFields fields = RegistryFolderFieldsFor(installFolder_);
  root.SetCurSel(fields.rootCode);
  SetDlgItemTextA(Handle(), IDC_REGISTRY_SUBKEY, fields.subkey.c_str());
  SetDlgItemTextA(Handle(), IDC_REGISTRY_VALUE_NAME, fields.valueName.c_str());
  SetDlgItemTextA(Handle(), IDC_REGISTRY_SUB_FOLDER, fields.subFolder.c_str());
  SetDlgItemTextA(Handle(), IDC_REGISTRY_FALLBACK, fields.fallback.c_str());
  SetFocus(root.Handle());
  // False keeps the focus set just above; true would let the dialog manager move it to its own
  // default control.
  return false;
}

bool RegistryFolderDialog::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_REGISTRY_OK:
      if (code == BN_CLICKED) OnOK();
      return true;
    case IDC_REGISTRY_CANCEL:
      if (code == BN_CLICKED) OnCancel();
      return true;
    case IDC_REGISTRY_FALLBACK:
      // The selection notice comes before the box's edit part shows the new text, so the caret is
      // moved later, in OnMessage.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), IDC_REGISTRY_FALLBACK);
      return true;
    default:
      return Dialog::OnCommand(id, code, control);
  }
}

bool RegistryFolderDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  if (message != WM_USER || wParam != kAfterListChoiceCode) return false;
  // lParam holds the id of the box whose caret is to move.
  PutCaretAtEnd(Item(int(lParam)));
  *result = 0;
  return true;
}

void RegistryFolderDialog::OnOK() {
  RegistryFolderFields fields;
  fields.rootCode = int(SendDlgItemMessageA(Handle(), IDC_REGISTRY_ROOT, CB_GETCURSEL, 0, 0));
  fields.subkey = wingui::WindowText(Item(IDC_REGISTRY_SUBKEY));
  fields.valueName = wingui::WindowText(Item(IDC_REGISTRY_VALUE_NAME));
  fields.subFolder = wingui::WindowText(Item(IDC_REGISTRY_SUB_FOLDER));
  fields.fallback = wingui::WindowText(Item(IDC_REGISTRY_FALLBACK));
  switch (RegistryFolderText(fields, &installFolder_)) {
    case RegistryFolderFieldMissing::kSubkey:
      // A missing part keeps the dialog open. WM_NEXTDLGCTL with TRUE takes a window handle and,
      // unlike SetFocus, also keeps the default button's border right.
      SendMessageA(Handle(), WM_NEXTDLGCTL, WPARAM(Item(IDC_REGISTRY_SUBKEY)), TRUE);
      return;
    case RegistryFolderFieldMissing::kFallback:
      SendMessageA(Handle(), WM_NEXTDLGCTL, WPARAM(Item(IDC_REGISTRY_FALLBACK)), TRUE);
      return;
    case RegistryFolderFieldMissing::kNone:
      EndDialog(IDOK);
      return;
  }
}

}  // namespace ui
}  // namespace cg
