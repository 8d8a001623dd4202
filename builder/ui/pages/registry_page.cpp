/*
 * Keeps a project's registry items as list rows and moves them between the list and the settings.
 * RegistryRow and RegistryRecordOfRow are opposites, used by this page and by the item dialog, so
 * that both agree on one row format. The first column joins root and subkey and is split again on
 * the way back.
 */
#include "builder/ui/pages/registry_page.h"

#include "builder/engine/build_texts.h"
#include "builder/ui/pages/registry_item_dialog.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/rules/item_rules.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"

namespace cg {
namespace ui {

namespace {

// Same order as RegistryColumn, by whose numbers RegistryRecordOfRow reads the cells.
const ListColumn kColumns[] = {
    {"키", 360, false},
    {"값의 이름", 120, false},
    {"값의 형", 71, false},
    {"값", 160, false},
    {"설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음", 60, true},
    {"제거시 이 키 또는 값은 삭제하지 않음", 60, true},
};
const ItemListControls kControls = {IDC_REGISTRY_SWITCH, IDC_REGISTRY_LIST, IDC_REGISTRY_ADD,
                                    IDC_REGISTRY_EDIT, IDC_REGISTRY_DELETE};
const ItemListTexts kTexts = {"선택된 레지스트리 항목을 삭제하시겠습니까?", "레지스트리 항목 삭제"};

}  // namespace

ItemRow RegistryRow(const RegistryRecord& record) {
  // The type is both an index into kWordsRegistryType and the image number, so a code outside 0 to
  // 3 becomes 0: a stored 7 is shown, and later saved, as 0.
  int type = record.valueType >= 0 && record.valueType <= 3 ? record.valueType : 0;
  return ItemRow{{RegistryKeyColumn(record.rootCode, record.subkey), record.valueName,
                  kWordsRegistryType[type], record.value, MarkText(record.keepExisting),
                  MarkText(record.keepAtUninstall)},
                 type};
}

RegistryRecord RegistryRecordOfRow(const ItemRow& row) {
  const std::vector<std::string>& c = row.columns;
  RegistryRecord record;
  SplitRegistryKeyColumn(c[kRegistryKeyColumn], &record.rootCode, &record.subkey);
  record.valueName = c[kRegistryValueNameColumn];
  // Taken from the image and not from the shown word, so the type column is for display only.
  record.valueType = row.image;
  record.value = c[kRegistryValueColumn];
  record.keepExisting = MarkIsOn(c[kRegistryKeepExistingColumn]);
  record.keepAtUninstall = MarkIsOn(c[kRegistryKeepAtUninstallColumn]);
  return record;
}

RegistryPage::RegistryPage(PageHost& host)
    : ItemListPage(IDD_REGISTRY_PAGE, host, kControls, kTexts, kColumns,
                   int(sizeof kColumns / sizeof kColumns[0])) {}

HIMAGELIST RegistryPage::RowImages() const { return Host().Images().registryKinds; }

void RegistryPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  if (section.projectId[0]) settings.LoadPage(kRegistryPage, section.projectId, section.storePath);
  // The rows shown before are removed even when there is no project id and nothing was loaded.
  ClearRows();
  SetSwitch(settings.Number(kKeyRegistry) != 0);
  for (const std::string& text : settings.Records(ValueKind::kRegistryList))
    AppendRow(List(), RegistryRow(ParseRegistryRecord(text)));
}

void RegistryPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  settings.SetNumber(kKeyRegistry, SwitchOn());
  // This settings object is new and was not loaded, so the records given to SavePage are just the
  // list's present rows, in their order.
  std::vector<std::string>* records = settings.MutableRecords(ValueKind::kRegistryList);
  for (const ItemRow& row : Rows())
    records->push_back(FormatRegistryRecord(RegistryRecordOfRow(row)));
  settings.SavePage(kRegistryPage, section.projectId, section.storePath);
}

int RegistryPage::RunItemDialog(bool add) {
  RegistryItemDialog dialog(add, Host(), List());
  return dialog.Run();
}

}  // namespace ui
}  // namespace cg
