/*
 * Moves the General page's settings between its controls and the project's store, and serves its
 * folder buttons. Load and Save go through a temporary ProjectSettings, so between them the
 * controls alone hold the page's state. A choice in the install folder list is finished in two
 * steps: OnCommand posts a message, and OnMessage acts on it once the list is done with its own
 * work. Typing in that field and the registry folder editor both tell the host that the install
 * folder was edited.
 */
#include "builder/ui/pages/general_page.h"

#include "builder/ui/frame/word_lists.h"
#include "builder/engine/build_texts.h"
#include "builder/ui/pages/registry_folder_dialog.h"
#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "settings/record_limits.h"
#include "settings/project_keys.h"
#include "settings/project_settings.h"
#include "settings/schema.h"
#include "settings/volume_size.h"
#include "wingui/controls.h"
#include "wingui/file_dialog.h"

namespace cg {
namespace ui {

namespace {

// Every edit field and editable list field of the page.
constexpr int kFieldLimit = int(kTextSize) - 1;
const int kEditFields[] = {IDC_TITLE, IDC_SOURCE_FOLDER, IDC_OUTPUT_FOLDER, IDC_FILE_NAME};
const int kEditableLists[] = {IDC_INSTALL_FOLDER, IDC_VOLUME_SIZE};

// The sixth entry of the install folder list starts a registry folder form.
constexpr int kRegistryFormEntry = 5;
// The caret goes between the colon and the closing brace of "{Reg:}".
constexpr int kRegistryFormCaret = 5;

}  // namespace

GeneralPage::GeneralPage(PageHost& host) : SettingsPage(IDD_GENERAL_PAGE, host) {}

bool GeneralPage::OnInitDialog() {
  // The limit holds for typing and pasting only; text set by the program, as in Load, is not cut
  // by it.
  for (int id : kEditFields) SendMessageA(Item(id), EM_LIMITTEXT, kFieldLimit, 0);
  for (int id : kEditableLists) SendMessageA(Item(id), CB_LIMITTEXT, kFieldLimit, 0);
  FillWordList(Item(IDC_INSTALL_FOLDER), WordPicker::kDefInstallFolder);
  wingui::ComboBox list;
  list.Attach(Item(IDC_LANGUAGE));
  // Korean has to stay entry 0 and English entry 1, because Load turns the stored language number
  // straight into a list index.
  list.AddString(kWordKorean);
  list.AddString(kWordEnglish);
  list.Attach(Item(IDC_VOLUME_SIZE));
  // The order of these entries is free: the volume size is loaded and saved as text, not as an
  // index.
  for (const char* choice :
       {kVolumeChoice12M, kVolumeChoice144M, kVolumeChoice288M, kVolumeChoiceSingle})
    list.AddString(choice);
  return true;
}

void GeneralPage::Load(const ProjectSection& section) {
  ProjectSettings settings;
  // Without a project the settings stay as constructed, but the controls are filled from them all
  // the same, so nothing of a former project remains on the page.
  if (section.projectId[0]) settings.LoadPage(kGeneralPage, section.projectId, section.storePath);
  // Putting text into the two output fields clears their modified marks.
  SetDlgItemTextA(Handle(), IDC_TITLE, settings.Text(kKeyTitle).c_str());
  SetDlgItemTextA(Handle(), IDC_SOURCE_FOLDER, settings.Text(kKeySourceFolder).c_str());
  SetDlgItemTextA(Handle(), IDC_INSTALL_FOLDER, settings.Text(kKeyDefInstallFolder).c_str());
  CheckDlgButton(Handle(), IDC_FORCE_INSTALL_FOLDER,
                 settings.Number(kKeyForceInstallFolder) ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(Handle(), IDC_OUTPUT_FOLDER, settings.Text(kKeyOutputFolder).c_str());
  SetDlgItemTextA(Handle(), IDC_FILE_NAME, settings.Text(kKeyOutputFilename).c_str());
  // The comparison itself is the index: language number 1 selects entry 1, and any other number
  // selects entry 0.
  SendDlgItemMessageA(Handle(), IDC_LANGUAGE, CB_SETCURSEL, settings.Number(kKeyLanguage) == 1, 0);
  SetDlgItemTextA(Handle(), IDC_VOLUME_SIZE, settings.Text(kKeyVolumeSize).c_str());
  CheckDlgButton(
      Handle(), IDC_CONFIRM_OVERWRITE,
      settings.Number(kKeyConfirmOverwriteSourceFolderFile) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(Handle(), IDC_NEED_RESTART,
                 settings.Number(kKeyNeedRestart) ? BST_CHECKED : BST_UNCHECKED);
}

void GeneralPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  auto text = [this](int id) { return wingui::WindowText(Item(id)); };
  auto checked = [this](int id) { return IsDlgButtonChecked(Handle(), id) == BST_CHECKED; };
  ProjectSettings settings;
  settings.SetText(kKeyTitle, text(IDC_TITLE));
  settings.SetText(kKeySourceFolder, text(IDC_SOURCE_FOLDER));
  settings.SetText(kKeyDefInstallFolder, text(IDC_INSTALL_FOLDER));
  settings.SetNumber(kKeyForceInstallFolder, checked(IDC_FORCE_INSTALL_FOLDER));
  settings.SetText(kKeyOutputFolder, text(IDC_OUTPUT_FOLDER));
  settings.SetText(kKeyOutputFilename, text(IDC_FILE_NAME));
  // Read back by the word shown, not by index. Anything but the English word, an empty selection
  // included, is stored as 0.
  settings.SetNumber(kKeyLanguage, text(IDC_LANGUAGE) == kWordEnglish ? 1 : 0);
  settings.SetText(kKeyVolumeSize, text(IDC_VOLUME_SIZE));
  settings.SetNumber(kKeyConfirmOverwriteSourceFolderFile, checked(IDC_CONFIRM_OVERWRITE));
  settings.SetNumber(kKeyNeedRestart, checked(IDC_NEED_RESTART));
  settings.SavePage(kGeneralPage, section.projectId, section.storePath);
}

bool GeneralPage::OnCommand(int id, int code, HWND control) {
  switch (id) {
    case IDC_SOURCE_FOLDER_BROWSE:
      if (code == BN_CLICKED) ChooseFolder(IDC_SOURCE_FOLDER, "소스 폴더를 선택하세요.");
      return true;
    case IDC_OUTPUT_FOLDER_BROWSE:
      if (code == BN_CLICKED)
        ChooseFolder(IDC_OUTPUT_FOLDER, "설치화일이 만들어질 폴더를 선택하세요.");
      return true;
    case IDC_REGISTRY_FOLDER_EDIT:
      if (code == BN_CLICKED) EditRegistryFolder();
      return true;
    case IDC_INSTALL_FOLDER:
      if (code == CBN_EDITCHANGE) Host().SetInstallFolderEdited(true);
      // At CBN_SELCHANGE the field does not hold the chosen text yet, and the list would overwrite
      // a text set now. The posted message arrives after that and comes back through OnMessage.
      if (code == CBN_SELCHANGE) PostAfterListChoice(Handle(), IDC_INSTALL_FOLDER);
      return true;
    default:
      return SettingsPage::OnCommand(id, code, control);
  }
}

bool GeneralPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  // wParam carries the code of a finished list choice and lParam the list's control id. The
  // message counts as handled for any list, though only the install folder needs work.
  if (message == WM_USER && wParam == kAfterListChoiceCode) {
    if (lParam == IDC_INSTALL_FOLDER) AfterInstallFolderChoice();
    *result = 0;
    return true;
  }
  return SettingsPage::OnMessage(message, wParam, lParam, result);
}

void GeneralPage::ChooseFolder(int field, const char* prompt) {
  std::string folder;
  if (!wingui::BrowseForFolder(Host().OwnerWindow(), prompt, &folder)) return;
  SetDlgItemTextA(Handle(), field, folder.c_str());
  // SetDlgItemText has just cleared the field's modified mark. For the output folder it is set
  // again, so that a chosen folder counts as a change just as a typed one does.
  if (field == IDC_OUTPUT_FOLDER) SendDlgItemMessageA(Handle(), field, EM_SETMODIFY, TRUE, 0);
}

void GeneralPage::EditRegistryFolder() {
  // The editor starts from the field as it stands, unsaved typing included; any end but OK leaves
  // the field untouched.
  RegistryFolderDialog editor(Host(), wingui::WindowText(Item(IDC_INSTALL_FOLDER)));
  if (editor.DoModal() != IDOK) return;
  SetDlgItemTextA(Handle(), IDC_INSTALL_FOLDER, editor.InstallFolder().c_str());
  // The text came from code and not from typing, so the mark that CBN_EDITCHANGE would bring is
  // set here.
  Host().SetInstallFolderEdited(true);
}

void GeneralPage::AfterInstallFolderChoice() {
  HWND list = Item(IDC_INSTALL_FOLDER);
  if (SendMessageA(list, CB_GETCURSEL, 0, 0) == kRegistryFormEntry) {
    SetWindowTextA(list, kRegistryFormStart);
    // Equal start and end give a bare caret with nothing selected, ready for typing inside the
    // braces. The return that follows keeps PutCaretAtEnd from moving it behind them.
    SendMessageA(list, CB_SETEDITSEL, 0, MAKELPARAM(kRegistryFormCaret, kRegistryFormCaret));
    return;
  }
  PutCaretAtEnd(list);
}

}  // namespace ui
}  // namespace cg
