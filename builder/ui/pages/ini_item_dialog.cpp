/*
 * Edits one INI entry and hands it to the item list as a row. ShowRow spreads a row over the
 * controls by way of an IniRecord, and Accept gathers the controls into a new record and turns it
 * back into a row. Accept checks file, section and key in that order and stops at the first
 * refusal, so the list is not touched until all of them have passed.
 */
#include "builder/ui/pages/ini_item_dialog.h"

#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/ini_page.h"
#include "builder/ui/pages/warn_once.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "platform/path_rules_std.h"
#include "settings/folder_words.h"
#include "settings/record_limits.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

const ItemDialogTexts kTexts = {"INI 항목 추가", "INI 항목 수정", "INI 항목 수정 (%d/%d)",
                                "INI 항목 추가/수정"};
const int kEditFields[] = {IDC_INI_ITEM_SECTION, IDC_INI_ITEM_KEY, IDC_INI_ITEM_VALUE};

constexpr char kTextAbsoluteFile[] =
    "INI 화일을 절대경로로 지정하셨습니다. INI 화일을 지정하실 때 가능하면 폴더 예약어나 "
    "상대경로를 사용하시는 것이 좋습니다.\n\n이 절대경로로 INI 화일을 지정하시겠습니까?";
constexpr char kTextWinIniAlone[] =
    "'{WinIni}' 예약어는 화일 예약어이므로 단독으로 사용되어야 합니다.";
constexpr char kTextRelativeFile[] =
    "INI 화일의 설치 폴더를 상대경로로 지정하셨습니다. 이 경우, 설치시 어플리케이션이나 "
    "프로그램의 설치 폴더가 지정하신 상대폴더의 기준폴더로 사용됩니다.";

}  // namespace

IniItemDialog::IniItemDialog(bool add, PageHost& host, HWND list)
    : ItemDialog(IDD_INI_ITEM_ADD, IDD_INI_ITEM_MODIFY, add, host, list, kTexts) {}

int IniItemDialog::FirstField() const { return IDC_INI_ITEM_FILE; }

void IniItemDialog::SetUpFields() {
  for (int id : kEditFields) SendMessageA(Item(id), EM_LIMITTEXT, kTextSize - 1, 0);
  // The file field is a combo box and needs its own message for the same limit.
  SendMessageA(Item(IDC_INI_ITEM_FILE), CB_LIMITTEXT, kTextSize - 1, 0);
  FillWordList(Item(IDC_INI_ITEM_FILE), WordPicker::kIniFile);
}

void IniItemDialog::ShowRow(const ItemRow& row) {
  IniRecord record = IniRecordOfRow(row);
  SetDlgItemTextA(Handle(), IDC_INI_ITEM_FILE, record.iniFile.c_str());
  SetDlgItemTextA(Handle(), IDC_INI_ITEM_SECTION, record.section.c_str());
  SetDlgItemTextA(Handle(), IDC_INI_ITEM_KEY, record.key.c_str());
  SetDlgItemTextA(Handle(), IDC_INI_ITEM_VALUE, record.value.c_str());
  CheckDlgButton(Handle(), IDC_ITEM_KEEP_EXISTING,
                 record.keepExisting ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(Handle(), IDC_ITEM_KEEP_AT_UNINSTALL,
                 record.keepAtUninstall ? BST_CHECKED : BST_UNCHECKED);
}

bool IniItemDialog::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_INI_ITEM_VALUE_WORDS:
      if (code == BN_CLICKED)
        OpenWordMenu(Handle(), control, Item(IDC_INI_ITEM_VALUE), WordPicker::kIniValue);
      return true;
    case IDC_INI_ITEM_FILE:
      // Put off until the list has placed the chosen text in the field, because AfterListChoice
      // reads that text.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), id);
      return true;
    default:
      return ItemDialog::OnCommand(id, code, control);
  }
}

// {WinIni} names a whole file: nothing is typed after it, so its text stays
// selected.
void IniItemDialog::AfterListChoice(int list) {
  if (list == IDC_INI_ITEM_FILE && FieldText(list) == kWordWinIni) return;
  ItemDialog::AfterListChoice(list);
}

bool IniItemDialog::Accept() {
  std::string file = TrimBlanks(FieldText(IDC_INI_ITEM_FILE));
  // Checked before the kind of place, so a file refused here does not use up one of the once-only
  // warnings below.
  if (CommaSaid(file)) return Refuse(IDC_INI_ITEM_FILE);
  switch (IniFileKind(file)) {
    case PlaceKind::kEmpty:
      return Refuse(IDC_INI_ITEM_FILE);
    case PlaceKind::kAbsolute:
      // When TakeOnceWarning answers false the question is skipped and the absolute path is
      // accepted. MB_DEFBUTTON2 makes No the default, so a bare Enter sends the user back to the
      // field.
      if (TakeOnceWarning(OnceWarning::kAbsoluteIniFile) &&
          Say(kTextAbsoluteFile, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return Refuse(IDC_INI_ITEM_FILE);
      break;
    case PlaceKind::kWinIniWithMore:
      Say(kTextWinIniAlone);
      return Refuse(IDC_INI_ITEM_FILE);
    case PlaceKind::kRelative:
      // A relative file is only explained, never refused: after the message, or without it, the
      // checks go on.
      if (TakeOnceWarning(OnceWarning::kRelativeIniFile)) Say(kTextRelativeFile);
      break;
    default:
      break;
  }
  IniRecord record;
  record.iniFile = file;
  record.section = TrimBlanks(FieldText(IDC_INI_ITEM_SECTION));
  // Section and key are trimmed first, so a field of blanks counts as empty and is refused.
  if (record.section.empty()) return Refuse(IDC_INI_ITEM_SECTION);
  if (CommaSaid(record.section)) return Refuse(IDC_INI_ITEM_SECTION);
  record.key = TrimBlanks(FieldText(IDC_INI_ITEM_KEY));
  if (record.key.empty()) return Refuse(IDC_INI_ITEM_KEY);
  if (CommaSaid(record.key)) return Refuse(IDC_INI_ITEM_KEY);
  // The value is taken exactly as typed: blanks around it are kept, and neither an empty value nor
  // a comma is refused.
  record.value = FieldText(IDC_INI_ITEM_VALUE);
  record.keepExisting = IsDlgButtonChecked(Handle(), IDC_ITEM_KEEP_EXISTING) == BST_CHECKED;
  record.keepAtUninstall = IsDlgButtonChecked(Handle(), IDC_ITEM_KEEP_AT_UNINSTALL) == BST_CHECKED;
  // Reached only with a complete record. Adding appends a row, while modifying puts the new row in
  // place of the one being edited.
  if (Adding())
    AddRow(IniRow(record));
  else
    ReplaceRow(IniRow(record));
  return true;
}

void IniItemDialog::PrepareNext() {
  // With TRUE as the last argument, WM_NEXTDLGCTL takes the control's handle. Unlike a bare
  // SetFocus it also keeps the dialog's default button right. The fields are not cleared here, so
  // the next item can start from the last one's texts.
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_INI_ITEM_FILE)), TRUE);
}

}  // namespace ui
}  // namespace cg
