/*
 * Shows a project's uninstall settings and stores them again. Load and Save run over the same two
 * tables, which tie each control to its key; the uninstall type is handled by hand between them
 * because it spreads over three radio buttons. ApplySwitches derives which controls are enabled
 * from the check boxes alone, so it runs after the page is set up, after a load and after a click
 * on one of those boxes.
 */
#include "builder/ui/pages/uninstall_page.h"

#include "builder/ui/frame/word_lists.h"
#include "builder/ui/pages/program_chooser.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/record_limits.h"
#include "settings/records.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

// The radio buttons by uninstall type 0 to 2.
const int kTypeButtons[] = {IDC_UNINSTALL_ASK, IDC_UNINSTALL_DELETE_ALL, IDC_UNINSTALL_LEAVE};
const int kControlPanelGroup[] = {IDC_UNINSTALL_CONTROL_PANEL_LABEL,
                                  IDC_UNINSTALL_CONTROL_PANEL_NAME};
const int kShortcutGroup[] = {IDC_UNINSTALL_SHORTCUT_LABEL, IDC_UNINSTALL_SHORTCUT_NAME};
// The label, program field, buttons and arguments that depend on the IDC_UNINSTALL_TOOL check box;
// the box itself is not in the group, or it could not be switched back on.
const int kToolGroup[] = {IDC_UNINSTALL_TOOL_LABEL,     IDC_UNINSTALL_PROGRAM,
                          IDC_UNINSTALL_TOOL_BROWSE,    IDC_UNINSTALL_TOOL_ARGUMENTS_LABEL,
                          IDC_UNINSTALL_TOOL_ARGUMENTS, IDC_UNINSTALL_TOOL_WORDS};
const int kEditFields[] = {IDC_UNINSTALL_CONTROL_PANEL_NAME, IDC_UNINSTALL_SHORTCUT_NAME,
                           IDC_UNINSTALL_TOOL_ARGUMENTS};

// Ties a control to its settings key. isCheckBox chooses between a number (0 or 1 when saved) and
// text, so a new plain setting needs only a table entry to be both loaded and saved.
struct Field {
  int id;
  const char* key;
  bool isCheckBox;
};
// Every key but UninstallType, in the keys' order around it.
const Field kFieldsBeforeType[] = {{IDC_UNINSTALL, kKeyUninstall, true}};
const Field kFieldsAfterType[] = {
    {IDC_UNINSTALL_CONTROL_PANEL, kKeyCPLUninstall, true},
    {IDC_UNINSTALL_CONTROL_PANEL_NAME, kKeyCPLUninstallName, false},
    {IDC_UNINSTALL_SHORTCUT, kKeyShortcutUninstall, true},
    {IDC_UNINSTALL_SHORTCUT_NAME, kKeyUninstallShortcutName, false},
    {IDC_UNINSTALL_TOOL, kKeyUninstallSilentTool, true},
    {IDC_UNINSTALL_PROGRAM, kKeyUninstallSilentToolPath, false},
    {IDC_UNINSTALL_TOOL_ARGUMENTS, kKeyUninstallSilentToolArg, false},
};

}  // namespace

UninstallPage::UninstallPage(PageHost& host) : SettingsPage(IDD_UNINSTALL_PAGE, host) {}

bool UninstallPage::OnInitDialog() {
  for (int id : kEditFields) SendMessageA(Item(id), EM_LIMITTEXT, kTextSize - 1, 0);
  // The program field is a combo box and would not understand EM_LIMITTEXT, so it is missing from
  // kEditFields.
  SendMessageA(Item(IDC_UNINSTALL_PROGRAM), CB_LIMITTEXT, kTextSize - 1, 0);
  FillWordList(Item(IDC_UNINSTALL_PROGRAM), WordPicker::kUninstallProgram);
  ApplySwitches();
  return true;
}

bool UninstallPage::Checked(int id) const {
  return IsDlgButtonChecked(Handle(), id) == BST_CHECKED;
}

void UninstallPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  // Without a project id the controls show what a fresh ProjectSettings holds.
  if (section.projectId[0]) settings.LoadPage(kUninstallPage, section.projectId, section.storePath);
  auto show = [&](const Field& field) {
    if (field.isCheckBox)
      CheckDlgButton(Handle(), field.id, settings.Number(field.key) ? BST_CHECKED : BST_UNCHECKED);
    else
      SetDlgItemTextA(Handle(), field.id, settings.Text(field.key).c_str());
  };
  for (const Field& field : kFieldsBeforeType) show(field);
  // CheckDlgButton changes just the one button, so the previous choice has to be cleared first or
  // two could appear chosen.
  for (int id : kTypeButtons) CheckDlgButton(Handle(), id, BST_UNCHECKED);
  long type = settings.Number(kKeyUninstallType);
  // The stored type indexes the table only if it is one of the two known values; anything else
  // uses index 0. A stored 7, for instance, selects IDC_UNINSTALL_ASK instead of reading past the
  // table.
  CheckDlgButton(Handle(),
                 kTypeButtons[type == kUninstallDelete || type == kUninstallLeave ? type : 0],
                 BST_CHECKED);
  for (const Field& field : kFieldsAfterType) show(field);
  // Setting a check box from code sends no BN_CLICKED, so the enabled states must be brought up to
  // date here.
  ApplySwitches();
}

void UninstallPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  ProjectSettings settings;
  // Disabled controls are saved like enabled ones, so a name or program typed earlier survives
  // while its check box is off.
  auto keep = [&](const Field& field) {
    if (field.isCheckBox)
      settings.SetNumber(field.key, Checked(field.id));
    else
      settings.SetText(field.key, wingui::WindowText(Item(field.id)));
  };
  for (const Field& field : kFieldsBeforeType) keep(field);
  // Stands when neither of the other two buttons is checked, also when no button is.
  int type = kUninstallAsk;
  if (Checked(IDC_UNINSTALL_DELETE_ALL))
    type = kUninstallDelete;
  else if (Checked(IDC_UNINSTALL_LEAVE))
    type = kUninstallLeave;
  settings.SetNumber(kKeyUninstallType, type);
  for (const Field& field : kFieldsAfterType) keep(field);
  settings.SavePage(kUninstallPage, section.projectId, section.storePath);
}

void UninstallPage::ApplySwitches() {
  bool on = Checked(IDC_UNINSTALL);
  for (int id :
       {IDC_UNINSTALL_TYPE_LABEL, IDC_UNINSTALL_ASK, IDC_UNINSTALL_DELETE_ALL, IDC_UNINSTALL_LEAVE,
        IDC_UNINSTALL_CONTROL_PANEL, IDC_UNINSTALL_SHORTCUT, IDC_UNINSTALL_TOOL})
    EnableWindow(Item(id), on);
  // A group needs both the main switch and its own box. With IDC_UNINSTALL off and
  // IDC_UNINSTALL_TOOL checked, the tool's group is disabled, but the box keeps its check, so
  // turning the main switch on again enables the group as before.
  for (int id : kControlPanelGroup)
    EnableWindow(Item(id), on && Checked(IDC_UNINSTALL_CONTROL_PANEL));
  for (int id : kShortcutGroup) EnableWindow(Item(id), on && Checked(IDC_UNINSTALL_SHORTCUT));
  for (int id : kToolGroup) EnableWindow(Item(id), on && Checked(IDC_UNINSTALL_TOOL));
}

bool UninstallPage::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_UNINSTALL:
    case IDC_UNINSTALL_CONTROL_PANEL:
    case IDC_UNINSTALL_SHORTCUT:
    case IDC_UNINSTALL_TOOL:
      if (code == BN_CLICKED) ApplySwitches();
      return true;
    case IDC_UNINSTALL_TOOL_BROWSE:
      if (code == BN_CLICKED)
        ChooseProgram(Host(), Handle(), IDC_UNINSTALL_PROGRAM, "사용자 제거프로그램 찾아보기",
                      kProgramFilter);
      return true;
    case IDC_UNINSTALL_TOOL_WORDS:
      if (code == BN_CLICKED)
        OpenWordMenu(Handle(), control, Item(IDC_UNINSTALL_TOOL_ARGUMENTS),
                     WordPicker::kUninstallArguments);
      return true;
    case IDC_UNINSTALL_PROGRAM:
      // The edit part does not yet hold the chosen text at this point; OnMessage finishes the job
      // when the posted message arrives.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), id);
      return true;
    default:
      return SettingsPage::OnCommand(id, code, control);
  }
}

bool UninstallPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  // The second half of a list choice: lParam carries the id of the combo box. The code in wParam
  // sets this message apart from other uses of WM_USER, which go on to the base class.
  if (message == WM_USER && wParam == kAfterListChoiceCode) {
    PutCaretAtEnd(Item(int(lParam)));
    *result = 0;
    return true;
  }
  return SettingsPage::OnMessage(message, wParam, lParam, result);
}

}  // namespace ui
}  // namespace cg
