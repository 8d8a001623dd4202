/*
 * Carries the shortcut list and its program group options between a project's stored settings and
 * the page's controls. Load empties the list and builds one row from each stored record; Save
 * walks the rows and formats them back into records. In between, RunItemDialog lets ShortcutDialog
 * add or change rows in the same list. The rows are thus the working copy, and edits reach the
 * store only through Save.
 */
#include "builder/ui/pages/shortcuts_page.h"

#include "builder/engine/build_files.h"
#include "builder/ui/pages/shell_icons.h"
#include "builder/ui/pages/shortcut_dialog.h"
#include "builder/ui/resource_ids.h"
#include "platform/path_rules_std.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/record_limits.h"
#include "settings/records.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

// The order must match ShortcutColumn: Save picks cells by those indexes, while Load and the item
// dialog fill rows by position.
const ListColumn kColumns[] = {
    {"이름", 150, false},        {"설치 위치", 106, false},     {"대상", 240, false},
    {"명령행 인수", 200, false}, {"작업 디렉토리", 200, false}, {"아이콘 화일", 200, false},
};
const ItemListControls kControls = {IDC_SHORTCUTS_SWITCH, IDC_SHORTCUTS_LIST, IDC_SHORTCUTS_ADD,
                                    IDC_SHORTCUTS_EDIT, IDC_SHORTCUTS_DELETE};
const ItemListTexts kTexts = {"선택된 단축 아이콘을 삭제하시겠습니까?", "단축 아이콘 삭제"};

}  // namespace

// A named icon file that is missing does not count, so the row falls back to the target's icon.
int ShortcutImage(const std::string& target, const std::string& iconFile) {
  bool iconExists = !iconFile.empty() && build::FileExists(iconFile);
  return SmallIconIndex(iconExists ? iconFile : target);
}

ShortcutsPage::ShortcutsPage(PageHost& host)
    : ItemListPage(IDD_SHORTCUTS_PAGE, host, kControls, kTexts, kColumns,
                   int(sizeof kColumns / sizeof kColumns[0])) {}

bool ShortcutsPage::OnInitDialog() {
  SendDlgItemMessageA(Handle(), IDC_SHORTCUTS_GROUP_NAME, EM_LIMITTEXT, kTextSize - 1, 0);
  return ItemListPage::OnInitDialog();
}

// ShortcutImage returns indexes into the system's small-icon list, so the rows have to draw from
// that very list.
HIMAGELIST ShortcutsPage::RowImages() const { return Host().Images().systemSmall; }

void ShortcutsPage::EnableMore(bool on) {
  for (int id : {IDC_SHORTCUTS_GROUP_LABEL, IDC_SHORTCUTS_GROUP_NAME, IDC_SHORTCUTS_OPEN_FOLDER})
    EnableWindow(Item(id), on);
}

void ShortcutsPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  // Without a project id nothing is loaded, and the page shows what a fresh ProjectSettings holds.
  if (section.projectId[0]) settings.LoadPage(kShortcutsPage, section.projectId, section.storePath);
  // AppendRow only adds, so the previous project's rows must go first.
  ClearRows();
  SetSwitch(settings.Number(kKeyShortcut) != 0);
  SetDlgItemTextA(Handle(), IDC_SHORTCUTS_GROUP_NAME, settings.Text(kKeyProgramGroupName).c_str());
  CheckDlgButton(Handle(), IDC_SHORTCUTS_OPEN_FOLDER,
                 settings.Number(kKeyOpenProgramGroupFolder) ? BST_CHECKED : BST_UNCHECKED);
  // Targets and icons typed relative to the source folder show as the files
  // they name there.
  std::string source = NormaliseFolder(Host().ReadPageField(kGeneralPage, IDC_SOURCE_FOLDER));
  // The rows keep the resolved paths, so the next Save stores them in that form. The source folder
  // came from the General page's field, not from section, so that field must already hold this
  // project's folder.
  for (const std::string& text : settings.Records(ValueKind::kShortcutList)) {
    ShortcutRecord record = ParseShortcutRecord(text);
    record.target = build::ResolveInSourceFolder(record.target, source);
    record.iconFile = build::ResolveInSourceFolder(record.iconFile, source);
    AppendRow(List(), ItemRow{{record.name, record.location, record.target, record.arguments,
                               record.workingFolder, record.iconFile},
                              ShortcutImage(record.target, record.iconFile)});
  }
}

void ShortcutsPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  settings.SetNumber(kKeyShortcut, SwitchOn());
  settings.SetText(kKeyProgramGroupName, wingui::WindowText(Item(IDC_SHORTCUTS_GROUP_NAME)));
  settings.SetNumber(kKeyOpenProgramGroupFolder,
                     IsDlgButtonChecked(Handle(), IDC_SHORTCUTS_OPEN_FOLDER) == BST_CHECKED);
  std::vector<std::string>* records = settings.MutableRecords(ValueKind::kShortcutList);
  for (const ItemRow& row : Rows()) {
    const std::vector<std::string>& c = row.columns;
    // The record's order differs from the row's: the target is second here but third in the row,
    // and the arguments are last here but fourth in the row.
    records->push_back(FormatShortcutRecord(ShortcutRecord{
        c[kShortcutNameColumn], c[kShortcutTargetColumn], c[kShortcutLocationColumn],
        c[kShortcutWorkingFolderColumn], c[kShortcutIconColumn], c[kShortcutArgumentsColumn]}));
  }
  settings.SavePage(kShortcutsPage, section.projectId, section.storePath);
}

int ShortcutsPage::RunItemDialog(bool add) {
  ShortcutDialog dialog(add, Host(), List());
  return dialog.Run();
}

}  // namespace ui
}  // namespace cg
