/*
 * Fills the other files list from the project's settings and writes it back, the list rows being
 * the working copy in between. Load parses each stored record and turns it into a row of display
 * texts; Save reads those texts by column and turns them back into codes and flags. The item
 * dialog is given the same list, so its changes reach the settings at the next Save. OtherFileRow
 * and Save therefore have to stay opposites of each other.
 */
#include "builder/ui/pages/other_files_page.h"

#include "builder/ui/pages/other_file_dialog.h"
#include "builder/ui/pages/shell_icons.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/records.h"

namespace cg {
namespace ui {

namespace {

// The order is that of OtherFileColumn: Save picks cells by those numbers, so a column moved here
// must also move there and in OtherFileRow.
const ListColumn kColumns[] = {
    {"설치할 화일", 240, false},
    {"설치 폴더", 160, false},
    {"설치시 화일이 이미 있으면", 112, false},
    {"제거시", 112, false},
    {"공유 화일", 64, true},
    {"Server 등록", 76, true},
    {"TypeLib 등록", 86, true},
};
const ItemListControls kControls = {IDC_OTHER_FILES_SWITCH, IDC_OTHER_FILES_LIST,
                                    IDC_OTHER_FILES_ADD, IDC_OTHER_FILES_EDIT,
                                    IDC_OTHER_FILES_DELETE};
const ItemListTexts kTexts = {"선택된 기타 화일을 삭제하시겠습니까?", "기타 화일 삭제"};

}  // namespace

OtherFilesPage::OtherFilesPage(PageHost& host)
    : ItemListPage(IDD_OTHER_FILES_PAGE, host, kControls, kTexts, kColumns,
                   int(sizeof kColumns / sizeof kColumns[0])) {}

HIMAGELIST OtherFilesPage::RowImages() const { return Host().Images().systemSmall; }

ItemRow OtherFileRow(const OtherFileRecord& record) {
  return ItemRow{{record.file, record.installFolder, OverwriteText(record.overwriteCode),
                  UninstallText(record.uninstallCode), MarkText(record.shared),
                  MarkText(record.registerServer), MarkText(record.registerTypeLibrary)},
                 SmallIconIndex(record.file)};
}

void OtherFilesPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  // Without a project id nothing is read, and the switch and rows come from the newly made
  // settings object.
  if (section.projectId[0])
    settings.LoadPage(kOtherFilesPage, section.projectId, section.storePath);
  ClearRows();
  SetSwitch(settings.Number(kKeyMiscFile) != 0);
  for (const std::string& text : settings.Records(ValueKind::kOtherFileList))
    AppendRow(List(), OtherFileRow(ParseOtherFileRecord(text)));
}

void OtherFilesPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  settings.SetNumber(kKeyMiscFile, SwitchOn());
  std::vector<std::string>* records = settings.MutableRecords(ValueKind::kOtherFileList);
  for (const ItemRow& row : Rows()) {
    const std::vector<std::string>& c = row.columns;
    OtherFileRecord record;
    record.file = c[kOtherFileColumn];
    record.installFolder = c[kOtherFileFolderColumn];
    // A row holds only the shown text of a code, so the code is found again from that text.
    // Wording changed on one side alone would break the round trip.
    record.overwriteCode = OverwriteCodeOfText(c[kOtherFileOverwriteColumn]);
    record.uninstallCode = UninstallCodeOfText(c[kOtherFileUninstallColumn]);
    record.shared = MarkIsOn(c[kOtherFileSharedColumn]);
    record.registerServer = MarkIsOn(c[kOtherFileServerColumn]);
    record.registerTypeLibrary = MarkIsOn(c[kOtherFileTypeLibraryColumn]);
    records->push_back(FormatOtherFileRecord(record));
  }
  settings.SavePage(kOtherFilesPage, section.projectId, section.storePath);
}

int OtherFilesPage::RunItemDialog(bool add) {
  OtherFileDialog dialog(add, Host(), List());
  return dialog.Run();
}

}  // namespace ui
}  // namespace cg
