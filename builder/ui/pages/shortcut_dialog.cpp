/*
 * Collects a shortcut's fields in a dialog, checks them and turns them into one row of the page's
 * list. SetUpFields prepares the controls, and ShowRow copies an existing row into them. Accept
 * tests the fields one after another, stops at the first that fails, and touches the list only
 * when the whole row is good. PrepareNext empties the form for a further item. The two choosers
 * open a file dialog near what the fields already name and write the chosen path back as text, so
 * it goes through the same checks as a typed one.
 */
#include "builder/ui/pages/shortcut_dialog.h"

#include <commdlg.h>

#include "builder/engine/build_files.h"
#include "builder/ui/frame/choose_file.h"
#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/shortcuts_page.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "platform/path_rules_std.h"
#include "settings/record_limits.h"

namespace cg {
namespace ui {

namespace {

const ItemDialogTexts kTexts = {"단축 아이콘 추가", "단축 아이콘 수정", "단축 아이콘 수정 (%d/%d)",
                                "단축 아이콘 추가/수정"};
const int kEditFields[] = {IDC_SHORTCUT_TARGET, IDC_SHORTCUT_NAME, IDC_SHORTCUT_ARGUMENTS,
                           IDC_SHORTCUT_ICON};
const int kWordLists[] = {IDC_SHORTCUT_LOCATION, IDC_SHORTCUT_WORKING_FOLDER};
// The six fields in the order of the row's columns.
const int kColumnFields[] = {IDC_SHORTCUT_NAME,           IDC_SHORTCUT_LOCATION,
                             IDC_SHORTCUT_TARGET,         IDC_SHORTCUT_ARGUMENTS,
                             IDC_SHORTCUT_WORKING_FOLDER, IDC_SHORTCUT_ICON};
constexpr DWORD kChooserOptions = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;

}  // namespace

ShortcutDialog::ShortcutDialog(bool add, PageHost& host, HWND list)
    : ItemDialog(IDD_SHORTCUT_ADD, IDD_SHORTCUT_MODIFY, add, host, list, kTexts) {}

int ShortcutDialog::FirstField() const { return IDC_SHORTCUT_TARGET; }

void ShortcutDialog::SetUpFields() {
  // The limit does not count the terminating zero, hence one less than kTextSize. Edit fields and
  // combo boxes take different messages for it, which is why their ids are kept in two lists.
  for (int id : kEditFields) SendMessageA(Item(id), EM_LIMITTEXT, kTextSize - 1, 0);
  for (int id : kWordLists) SendMessageA(Item(id), CB_LIMITTEXT, kTextSize - 1, 0);
  FillWordList(Item(IDC_SHORTCUT_LOCATION), WordPicker::kShortcutLocation);
  FillWordList(Item(IDC_SHORTCUT_WORKING_FOLDER), WordPicker::kShortcutWorkingFolder);
}

void ShortcutDialog::ShowRow(const ItemRow& row) {
  // Stops at the shorter of the row and kColumnFields; a row with fewer columns leaves the
  // remaining fields as they are.
  for (size_t i = 0; i < row.columns.size() && i < 6; ++i)
    SetDlgItemTextA(Handle(), kColumnFields[i], row.columns[i].c_str());
}

bool ShortcutDialog::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_SHORTCUT_TARGET_BROWSE:
      if (code == BN_CLICKED) ChooseTarget();
      return true;
    case IDC_SHORTCUT_ICON_BROWSE:
      if (code == BN_CLICKED) ChooseIcon();
      return true;
    case IDC_SHORTCUT_ARGUMENTS_WORDS:
      if (code == BN_CLICKED)
        OpenWordMenu(Handle(), control, Item(IDC_SHORTCUT_ARGUMENTS),
                     WordPicker::kShortcutArguments);
      return true;
    case IDC_SHORTCUT_LOCATION:
    case IDC_SHORTCUT_WORKING_FOLDER:
      // A combo box sends CBN_SELCHANGE before its edit part shows the chosen text, so the
      // follow-up has to wait until this notification is over.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), id);
      return true;
    default:
      return ItemDialog::OnCommand(id, code, control);
  }
}

std::string ShortcutDialog::Resolved(int field) const {
  return build::ResolveInSourceFolder(TrimBlanks(FieldText(field)), SourceFolder());
}

bool ShortcutDialog::Accept() {
  std::string target = TrimBlanks(FieldText(IDC_SHORTCUT_TARGET));
  if (target.empty()) return Refuse(IDC_SHORTCUT_TARGET);
  // From here on target is the resolved path, so the file check, the comma check, the name rule
  // and the row work on the same string.
  target = Resolved(IDC_SHORTCUT_TARGET);
  if (!build::FileExists(target)) {
    Say("대상 화일을 찾을 수 없습니다.");
    return Refuse(IDC_SHORTCUT_TARGET);
  }
  if (CommaSaid(target)) return Refuse(IDC_SHORTCUT_TARGET);
  // The name rule is also given the target, so the target must have passed its checks first.
  std::string name = ShortcutName(FieldText(IDC_SHORTCUT_NAME), target);
  if (CommaSaid(name)) return Refuse(IDC_SHORTCUT_NAME);
  std::string location;
  if (!ShortcutLocation(FieldText(IDC_SHORTCUT_LOCATION), &location)) {
    Say("단축 아이콘의 설치 위치는 반드시 폴더 예약어로 시작되어야 합니다.");
    return Refuse(IDC_SHORTCUT_LOCATION);
  }
  if (CommaSaid(location)) return Refuse(IDC_SHORTCUT_LOCATION);
  std::string icon = Resolved(IDC_SHORTCUT_ICON);
  // An empty icon field is allowed; ShortcutImage then takes the row's image from the target.
  if (!icon.empty() && !build::FileExists(icon)) {
    Say("아이콘 화일을 찾을 수 없습니다.");
    return Refuse(IDC_SHORTCUT_ICON);
  }
  if (CommaSaid(icon)) return Refuse(IDC_SHORTCUT_ICON);
  std::string workingFolder = TrimFolderField(FieldText(IDC_SHORTCUT_WORKING_FOLDER));
  if (CommaSaid(workingFolder)) return Refuse(IDC_SHORTCUT_WORKING_FOLDER);
  // The columns follow the order of ShortcutColumn. The arguments are the one field without a
  // comma check; they are also the last member Save puts into the ShortcutRecord.
  ItemRow row{
      {name, location, target, TrimBlanks(FieldText(IDC_SHORTCUT_ARGUMENTS)), workingFolder, icon},
      ShortcutImage(target, icon)};
  if (Adding())
    AddRow(row);
  else
    ReplaceRow(row);
  return true;
}

void ShortcutDialog::PrepareNext() {
  for (int id : kColumnFields) SetDlgItemTextA(Handle(), id, "");
  // With TRUE the message takes a window handle. Unlike a bare SetFocus, it lets the dialog
  // manager keep its default button and selection in step.
  SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_SHORTCUT_TARGET)), TRUE);
}

void ShortcutDialog::ChooseTarget() {
  FileChoice choice;
  choice.title = "단축 아이콘 대상 화일 찾아보기";
  choice.options = kChooserOptions;
  std::string target = Resolved(IDC_SHORTCUT_TARGET);
  // Starts at the current target if there is one, else in the source folder; once an item has been
  // added, an empty field leaves startFolder unset.
  if (!target.empty()) {
    choice.startFolder = FolderPart(target);
    choice.fileName = FileNamePart(target);
  } else if (!AddedBefore()) {
    choice.startFolder = SourceFolder();
  }
  if (ChooseFile(Handle(), &choice))
    SetDlgItemTextA(Handle(), IDC_SHORTCUT_TARGET, choice.fileName.c_str());
}

void ShortcutDialog::ChooseIcon() {
  FileChoice choice;
  choice.title = "단축 아이콘 아이콘 화일 찾아보기";
  choice.filter =
      "아이콘 화일 (*.ico)|*.ico|아이콘 리소스 모듈 (*.exe; *.dll)|*.exe;*.dll|"
      "모든 화일 (*.*)|*.*|";
  choice.options = kChooserOptions;
  std::string icon = Resolved(IDC_SHORTCUT_ICON);
  std::string target = Resolved(IDC_SHORTCUT_TARGET);
  // The icon's own folder comes first, then the target's, then the source folder. With no icon and
  // the target C:\src\bin\app.exe, the dialog starts in C:\src\bin with no file name filled in.
  if (!icon.empty()) {
    choice.startFolder = FolderPart(icon);
    choice.fileName = FileNamePart(icon);
  } else if (!target.empty()) {
    choice.startFolder = FolderPart(target);
  } else {
    choice.startFolder = SourceFolder();
  }
  if (ChooseFile(Handle(), &choice))
    SetDlgItemTextA(Handle(), IDC_SHORTCUT_ICON, choice.fileName.c_str());
}

}  // namespace ui
}  // namespace cg
