/*
 * Edits one registry item in an add or modify form and writes it to the list as a row. ShowRow
 * takes a row apart with RegistryRecordOfRow; Accept checks the fields, builds a record and hands
 * it back through RegistryRow. The value type is held only by the three radio buttons, set through
 * ChooseType and read through ChosenType. A refused field ends Accept before the list is touched.
 */
#include "builder/ui/pages/registry_item_dialog.h"

#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/registry_page.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "settings/record_limits.h"
#include "settings/registry_folder.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

const ItemDialogTexts kTexts = {"레지스트리 항목 추가", "레지스트리 항목 수정",
                                "레지스트리 항목 수정 (%d/%d)", "레지스트리 항목 추가/수정"};
const int kEditFields[] = {IDC_REGISTRY_ITEM_SUBKEY, IDC_REGISTRY_ITEM_VALUE_NAME,
                           IDC_REGISTRY_ITEM_VALUE};
// The type radio buttons by value type code 1 to 3.
const int kTypeButtons[] = {IDC_REGISTRY_ITEM_STRING, IDC_REGISTRY_ITEM_DWORD,
                            IDC_REGISTRY_ITEM_BINARY};

}  // namespace

RegistryItemDialog::RegistryItemDialog(bool add, PageHost& host, HWND list)
    : ItemDialog(IDD_REGISTRY_ITEM_ADD, IDD_REGISTRY_ITEM_MODIFY, add, host, list, kTexts) {}

int RegistryItemDialog::FirstField() const { return IDC_REGISTRY_ITEM_ROOT; }

void RegistryItemDialog::SetUpFields() {
  for (int id : kEditFields) SendMessageA(Item(id), EM_LIMITTEXT, kTextSize - 1, 0);
  wingui::ComboBox roots;
  roots.Attach(Item(IDC_REGISTRY_ITEM_ROOT));
  // The position in the box equals the root code, so ShowRow and Accept can pass one for the other
  // without a table.
  for (const char* name : kRegistryRootLongNames) roots.AddString(name);
}

void RegistryItemDialog::ShowEmpty() {
  SendDlgItemMessageA(Handle(), IDC_REGISTRY_ITEM_ROOT, CB_SETCURSEL, kRootClasses, 0);
  // ChooseType also sets the state of the word button, so an empty form starts as a string with
  // the word menu enabled.
  ChooseType(kRegistryString);
}

void RegistryItemDialog::ShowRow(const ItemRow& row) {
  RegistryRecord record = RegistryRecordOfRow(row);
  SendDlgItemMessageA(Handle(), IDC_REGISTRY_ITEM_ROOT, CB_SETCURSEL, record.rootCode, 0);
  SetDlgItemTextA(Handle(), IDC_REGISTRY_ITEM_SUBKEY, record.subkey.c_str());
  SetDlgItemTextA(Handle(), IDC_REGISTRY_ITEM_VALUE_NAME, record.valueName.c_str());
  SetDlgItemTextA(Handle(), IDC_REGISTRY_ITEM_VALUE, record.value.c_str());
  // A row can carry type 0, which has no radio button and would make ChooseType read before the
  // start of kTypeButtons. Codes other than DWORD and binary are therefore shown as string.
  ChooseType(record.valueType == kRegistryDword || record.valueType == kRegistryBinary
                 ? record.valueType
                 : kRegistryString);
  CheckDlgButton(Handle(), IDC_ITEM_KEEP_EXISTING,
                 record.keepExisting ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(Handle(), IDC_ITEM_KEEP_AT_UNINSTALL,
                 record.keepAtUninstall ? BST_CHECKED : BST_UNCHECKED);
}

void RegistryItemDialog::ChooseType(int type) {
  // CheckRadioButton clears the buttons whose ids lie between the two ends, so the three ids have
  // to be consecutive. type must be 1 to 3: type 2 checks kTypeButtons[1], the DWORD button.
  CheckRadioButton(Handle(), IDC_REGISTRY_ITEM_STRING, IDC_REGISTRY_ITEM_BINARY,
                   kTypeButtons[type - 1]);
  // Words are typed into string values only.
  EnableWindow(Item(IDC_REGISTRY_ITEM_VALUE_WORDS), type == kRegistryString);
}

int RegistryItemDialog::ChosenType() const {
  // The string button is not looked at: string is the answer whenever neither of the other two is
  // checked.
  for (int type = kRegistryDword; type <= kRegistryBinary; ++type)
    if (IsDlgButtonChecked(Handle(), kTypeButtons[type - 1]) == BST_CHECKED) return type;
  return kRegistryString;
}

bool RegistryItemDialog::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_REGISTRY_ITEM_STRING:
    case IDC_REGISTRY_ITEM_DWORD:
    case IDC_REGISTRY_ITEM_BINARY:
      // Relies on the button ids rising in the order of the type codes: the DWORD button is one
      // above the string button, which gives 1 + 1 = 2.
      if (code == BN_CLICKED) ChooseType(id - IDC_REGISTRY_ITEM_STRING + 1);
      return true;
    case IDC_REGISTRY_ITEM_VALUE_WORDS:
      if (code == BN_CLICKED)
        OpenWordMenu(Handle(), control, Item(IDC_REGISTRY_ITEM_VALUE), WordPicker::kRegistryValue);
      return true;
    default:
      return ItemDialog::OnCommand(id, code, control);
  }
}

bool RegistryItemDialog::Accept() {
  RegistryFields fields;
  // What is stored below comes from fields, the result of this check, and is not read from the
  // controls again.
  switch (CheckRegistryFields(FieldText(IDC_REGISTRY_ITEM_SUBKEY),
                              FieldText(IDC_REGISTRY_ITEM_VALUE_NAME), ChosenType(),
                              FieldText(IDC_REGISTRY_ITEM_VALUE), &fields)) {
    case RegistryFault::kSubkey:
      return Refuse(IDC_REGISTRY_ITEM_SUBKEY);
    case RegistryFault::kValueName:
      return Refuse(IDC_REGISTRY_ITEM_VALUE_NAME);
    case RegistryFault::kValue:
      return Refuse(IDC_REGISTRY_ITEM_VALUE);
    case RegistryFault::kNone:
      break;
  }
  // Asked only after the field checks have passed, so a fault found there is dealt with first.
  if (CommaSaid(fields.subkey)) return Refuse(IDC_REGISTRY_ITEM_SUBKEY);
  if (CommaSaid(fields.valueName)) return Refuse(IDC_REGISTRY_ITEM_VALUE_NAME);
  RegistryRecord record;
  int root = int(SendDlgItemMessageA(Handle(), IDC_REGISTRY_ITEM_ROOT, CB_GETCURSEL, 0, 0));
  // CB_GETCURSEL gives -1 when nothing is selected; the item then goes under the classes root, the
  // same root an empty form starts with.
  record.rootCode = root >= 0 ? root : kRootClasses;
  record.subkey = fields.subkey;
  record.valueName = fields.valueName;
  record.valueType = fields.valueType;
  record.value = fields.value;
  record.keepExisting = IsDlgButtonChecked(Handle(), IDC_ITEM_KEEP_EXISTING) == BST_CHECKED;
  record.keepAtUninstall = IsDlgButtonChecked(Handle(), IDC_ITEM_KEEP_AT_UNINSTALL) == BST_CHECKED;
  if (Adding())
    AddRow(RegistryRow(record));
  else
    ReplaceRow(RegistryRow(record));
  return true;
}

// Further values of the same key are quick to enter: every field stays.
void RegistryItemDialog::PrepareNext() {
  // Only the focus returns to the root box; the message form keeps the default button right as
  // well.
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_REGISTRY_ITEM_ROOT)),
               TRUE);
}

}  // namespace ui
}  // namespace cg
