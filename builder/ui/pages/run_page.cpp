/*
 * Shows and saves two optional program starts, each a heading check box with a program, arguments
 * and options. Load and Save both walk kFields, so one table ties a setting to its control.
 * ApplySwitches disables a group while its heading box is off; it runs at set-up, after a load and
 * on a click. The program boxes combine a word list with free text and use a posted message to
 * place the caret after a choice.
 */
#include "builder/ui/pages/run_page.h"

#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/program_chooser.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/record_limits.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

// Holds what depends on the first heading box. The box itself is left out: once disabled it could
// not be used to turn the group on again.
const int kInstallerGroup[] = {IDC_RUN_INSTALLER_LABEL,     IDC_RUN_INSTALLER_PROGRAM,
                               IDC_RUN_INSTALLER_BROWSE,    IDC_RUN_INSTALLER_ARGUMENTS_LABEL,
                               IDC_RUN_INSTALLER_ARGUMENTS, IDC_RUN_INSTALLER_WORDS,
                               IDC_RUN_HIDE_WIZARD,         IDC_RUN_DELETE_INSTALLER};
const int kRunAppGroup[] = {IDC_RUN_APP_LABEL,           IDC_RUN_APP_PROGRAM,   IDC_RUN_APP_BROWSE,
                            IDC_RUN_APP_ARGUMENTS_LABEL, IDC_RUN_APP_ARGUMENTS, IDC_RUN_APP_WORDS,
                            IDC_RUN_ALLOW_CANCEL_APP};

// The page's check boxes and fields with their keys, in the keys' order.
struct Field {
  int id;
  const char* key;
  // Chooses how the setting is stored: a check box as the number 0 or 1, another field as its
  // text.
  bool isCheckBox;
};
// One row here is enough to have a setting loaded and saved; a control that should follow a
// heading box must also be in one of the groups above.
const Field kFields[] = {
    {IDC_RUN_INSTALLER, kKeySilentTool, true},
    {IDC_RUN_INSTALLER_PROGRAM, kKeySilentToolPath, false},
    {IDC_RUN_INSTALLER_ARGUMENTS, kKeySilentToolArg, false},
    {IDC_RUN_HIDE_WIZARD, kKeyHideWizardWindow, true},
    {IDC_RUN_DELETE_INSTALLER, kKeyDeleteSilentTool, true},
    {IDC_RUN_APP, kKeyRunApp, true},
    {IDC_RUN_APP_PROGRAM, kKeyRunAppPath, false},
    {IDC_RUN_APP_ARGUMENTS, kKeyRunAppArg, false},
    {IDC_RUN_ALLOW_CANCEL_APP, kKeyAllowCancelRunApp, true},
};

}  // namespace

RunPage::RunPage(PageHost& host) : SettingsPage(IDD_RUN_PAGE, host) {}

bool RunPage::OnInitDialog() {
  for (int id : {IDC_RUN_INSTALLER_ARGUMENTS, IDC_RUN_APP_ARGUMENTS})
    SendMessageA(Item(id), EM_LIMITTEXT, kTextSize - 1, 0);
  // The program fields are combo boxes, which take CB_LIMITTEXT where an edit field takes
  // EM_LIMITTEXT.
  for (int id : {IDC_RUN_INSTALLER_PROGRAM, IDC_RUN_APP_PROGRAM})
    SendMessageA(Item(id), CB_LIMITTEXT, kTextSize - 1, 0);
  FillWordList(Item(IDC_RUN_INSTALLER_PROGRAM), WordPicker::kInstallerProgram);
  FillWordList(Item(IDC_RUN_APP_PROGRAM), WordPicker::kRunAppProgram);
  // Brings the groups in line with the boxes' first state, before a Load has set them.
  ApplySwitches();
  return true;
}

void RunPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  if (section.projectId[0]) settings.LoadPage(kRunPage, section.projectId, section.storePath);
  // Runs without a project id too, so the fields then get the values of an unloaded settings
  // object and nothing stays from the project shown before.
  for (const Field& field : kFields) {
    if (field.isCheckBox)
      CheckDlgButton(Handle(), field.id, settings.Number(field.key) ? BST_CHECKED : BST_UNCHECKED);
    else
      SetDlgItemTextA(Handle(), field.id, settings.Text(field.key).c_str());
  }
  // CheckDlgButton sends no BN_CLICKED, so OnCommand has not seen the heading boxes change.
  ApplySwitches();
}

void RunPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  for (const Field& field : kFields) {
    // Whether a control is enabled plays no part: arguments under a cleared heading box are saved
    // as well and are there when it is checked again.
    if (field.isCheckBox)
      settings.SetNumber(field.key, IsDlgButtonChecked(Handle(), field.id) == BST_CHECKED);
    else
      settings.SetText(field.key, wingui::WindowText(Item(field.id)));
  }
  settings.SavePage(kRunPage, section.projectId, section.storePath);
}

void RunPage::ApplySwitches() {
  bool installer = IsDlgButtonChecked(Handle(), IDC_RUN_INSTALLER) == BST_CHECKED;
  for (int id : kInstallerGroup) EnableWindow(Item(id), installer);
  bool runApp = IsDlgButtonChecked(Handle(), IDC_RUN_APP) == BST_CHECKED;
  for (int id : kRunAppGroup) EnableWindow(Item(id), runApp);
}

bool RunPage::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_RUN_INSTALLER:
    case IDC_RUN_APP:
      if (code == BN_CLICKED) ApplySwitches();
      return true;
    case IDC_RUN_INSTALLER_BROWSE:
      if (code == BN_CLICKED)
        ChooseProgram(Host(), Handle(), IDC_RUN_INSTALLER_PROGRAM, "사용자 설치프로그램 찾아보기",
                      kProgramFilter);
      return true;
    case IDC_RUN_APP_BROWSE:
      if (code == BN_CLICKED)
        ChooseProgram(Host(), Handle(), IDC_RUN_APP_PROGRAM,
                      "설치 완료 후 실행할 프로그램 찾아보기", kRunAppFilter);
      return true;
    case IDC_RUN_INSTALLER_WORDS:
      if (code == BN_CLICKED)
        OpenWordMenu(Handle(), control, Item(IDC_RUN_INSTALLER_ARGUMENTS),
                     WordPicker::kInstallerArguments);
      return true;
    case IDC_RUN_APP_WORDS:
      if (code == BN_CLICKED)
        OpenWordMenu(Handle(), control, Item(IDC_RUN_APP_ARGUMENTS), WordPicker::kRunAppArguments);
      return true;
    case IDC_RUN_INSTALLER_PROGRAM:
    case IDC_RUN_APP_PROGRAM:
      // CBN_SELCHANGE arrives before the edit part has the chosen text, so moving the caret at
      // once would act on the old text.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), id);
      return true;
    default:
      return SettingsPage::OnCommand(id, code, control);
  }
}

bool RunPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  // lParam names the box, so one handler serves both program fields; other WM_USER messages go on
  // to the base class.
  if (message == WM_USER && wParam == kAfterListChoiceCode) {
    PutCaretAtEnd(Item(int(lParam)));
    *result = 0;
    return true;
  }
  return SettingsPage::OnMessage(message, wParam, lParam, result);
}

}  // namespace ui
}  // namespace cg
