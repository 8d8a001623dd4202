/*
 * Moves INI records between the project settings and the list control. Load parses each stored
 * text and appends it as a row; from then on the list holds the working copy, which the item
 * dialog edits directly, and Save rebuilds the records from the rows. The order of kColumns, of
 * the texts in IniRow and of the IniColumn indexes has to agree, as rows carry plain texts without
 * names.
 */
#include "builder/ui/pages/ini_page.h"

#include "builder/ui/pages/ini_item_dialog.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"

namespace cg {
namespace ui {

namespace {

const ListColumn kColumns[] = {
    {"INI 화일", 160, false},
    {"섹션", 120, false},
    {"키", 120, false},
    {"값", 160, false},
    {"설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음", 60, true},
    {"제거시 이 값은 삭제하지 않음", 60, true},
};
const ItemListControls kControls = {IDC_INI_SWITCH, IDC_INI_LIST, IDC_INI_ADD, IDC_INI_EDIT,
                                    IDC_INI_DELETE};
const ItemListTexts kTexts = {"선택된 INI 항목을 삭제하시겠습니까?", "INI 항목 삭제"};

}  // namespace

// The two flags become mark texts here, and MarkIsOn turns them back into flags in IniRecordOfRow.
ItemRow IniRow(const IniRecord& record) {
  return ItemRow{{record.iniFile, record.section, record.key, record.value,
                  MarkText(record.keepExisting), MarkText(record.keepAtUninstall)},
                 0};
}

// Expects a row with all six columns, since the indexing is unchecked; ReadRow delivers one text
// per header column.
IniRecord IniRecordOfRow(const ItemRow& row) {
  const std::vector<std::string>& c = row.columns;
  IniRecord record;
  record.iniFile = c[kIniFileColumn];
  record.section = c[kIniSectionColumn];
  record.key = c[kIniKeyColumn];
  record.value = c[kIniValueColumn];
  record.keepExisting = MarkIsOn(c[kIniKeepExistingColumn]);
  record.keepAtUninstall = MarkIsOn(c[kIniKeepAtUninstallColumn]);
  return record;
}

IniPage::IniPage(PageHost& host)
    : ItemListPage(IDD_INI_PAGE, host, kControls, kTexts, kColumns,
                   int(sizeof kColumns / sizeof kColumns[0])) {}

HIMAGELIST IniPage::RowImages() const { return Host().Images().iniItems; }

void IniPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  // Without a project id the page shows what a fresh ProjectSettings holds.
  if (section.projectId[0]) settings.LoadPage(kIniPage, section.projectId, section.storePath);
  ClearRows();
  SetSwitch(settings.Number(kKeyIni) != 0);
  for (const std::string& text : settings.Records(ValueKind::kIniList))
    AppendRow(List(), IniRow(ParseIniRecord(text)));
}

void IniPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  settings.SetNumber(kKeyIni, SwitchOn());
  std::vector<std::string>* records = settings.MutableRecords(ValueKind::kIniList);
  // Records are written in the order the list shows them.
  for (const ItemRow& row : Rows()) records->push_back(FormatIniRecord(IniRecordOfRow(row)));
  settings.SavePage(kIniPage, section.projectId, section.storePath);
}

int IniPage::RunItemDialog(bool add) {
  IniItemDialog dialog(add, Host(), List());
  return dialog.Run();
}

}  // namespace ui
}  // namespace cg
