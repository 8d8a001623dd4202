// The finish page and the finish step: the application and the information
// document offered as check boxes, opened after OK.
#include <stdio.h>
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/end_install_info.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/finish_step.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"
#include "settings/profile.h"

namespace cg {

namespace {

// Checks box when the file names what it offers; shows it, with text, only
// when the author lets the user decline.
void OfferBox(HWND page, int box, const char* section, const char* pathKey, const char* allowKey,
              const TextPair& text, const char* file) {
  char path[kTextSize];
  if (!ReadText(section, pathKey, 0, path, sizeof path, file)) return;
  // Checked before the box is known to be shown. A box that stays hidden keeps its check, and
  // FinishPageProc reads it, so an offer the user may not decline is carried out.
  CheckDlgButton(page, box, BST_CHECKED);
  // A missing key counts as 1, so by default the user can decline.
  if (ReadInteger(section, allowKey, 1, file) != 1) return;
  SetDlgItemTextA(page, box, PickText(text, Language()));
  ShowItem(page, box, 1);
}

void InitFinishPage(HWND page, const char* file) {
  InitPageFrame(page, 0);
  SetTitledText(page, IDC_FINISH_TEXT, kTextCompleted);
  SetDlgItemTextA(page, IDC_OK_BUTTON, PickText(kTextOk, Language()));
  OfferBox(page, IDC_RUN_BOX, kSectionRun, kInfoRunAppPath, kInfoAllowCancelRunApp,
           kTextRunApplication, file);
  char info[kTextSize];
  ReadText(kSectionInfo, kInfoPostInfoPath, "", info, sizeof info, file);
  info[5] = 0;  // a web address when it begins with "http:", any letter case
  int homePage = lstrcmpiA(info, "http:") == 0;
  OfferBox(page, IDC_INFO_BOX, kSectionInfo, kInfoPostInfoPath, kInfoAllowCancelPostInfo,
           homePage ? kTextGoToHomePage : kTextViewInformation, file);
  SetForegroundWindow(page);
  MessageBeep(MB_OK);
}

// A null verb asks for the default action, so one call serves folders, documents, web addresses
// and programs. The result is not looked at, so a target that fails to open does not stop the
// finish step.
void Open(const char* target, const char* parameters, const char* folder) {
  ShellExecuteA(NULL, NULL, target, parameters, folder, SW_SHOWNORMAL);
}

void RunApplication(const char* file) {
  char program[kTextSize], arguments[kTextSize], folder[kTextSize];
  if (!ReadText(kSectionRun, kInfoRunAppPath, 0, program, sizeof program, file)) return;
  ReadText(kSectionRun, kInfoRunAppArg, "", arguments, sizeof arguments, file);
  FolderPart(program, folder, sizeof folder);
  // A program that is not there is left to the system's search by name.
  const char* target = FileExists(program) ? program : FileNamePart(program);
  // A folder that does not exist is not passed on; with NULL the program starts in the current
  // directory of this process.
  Open(target, arguments, FolderExists(folder) ? folder : NULL);
}

DWORD WINAPI FinishThread(void*) {
  RunFinishStep(Session().files.endInstallInfo, Session().mainWindow);
  return 0;
}

}  // namespace

INT_PTR CALLBACK FinishPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePageFrame(page, message, wParam, 0)) return TRUE;
  if (message == WM_INITDIALOG) {
    InitFinishPage(page, reinterpret_cast<const char*>(lParam));
    return TRUE;
  }
  // Closing the page counts as OK: the boxes are taken as they stand, and what is checked is still
  // opened.
  if (IsCloseCommand(message, wParam) ||
      (message == WM_COMMAND && LOWORD(wParam) == IDC_OK_BUTTON)) {
    WizardState& wizard = Wizard();
    wizard.runApplication = IsDlgButtonChecked(page, IDC_RUN_BOX) == BST_CHECKED;
    wizard.viewInformation = IsDlgButtonChecked(page, IDC_INFO_BOX) == BST_CHECKED;
    EndDialog(page, IDOK);
    return TRUE;
  }
  return FALSE;
}

void RunFinishStep(const char* file, HWND owner) {
  CoInitialize(NULL);
  WizardState& wizard = Wizard();
  // Cleared first, so that nothing is offered as chosen when the dialog cannot be created.
  // FinishPageProc sets both flags before it ends the dialog.
  wizard.runApplication = wizard.viewInformation = 0;
  DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_FINISH_PAGE), owner, FinishPageProc,
                  reinterpret_cast<LPARAM>(file));
  char path[kTextSize];
  // The program group's folder has no check box: it opens whenever the file names one that exists.
  // The document and the application follow, if chosen.
  if (ReadText(kSectionGeneral, kEndInfoProgramGroupFolder, 0, path, sizeof path, file) &&
      FolderExists(path) && AddBackslash(path, sizeof path))
    Open(path, NULL, NULL);
  if (wizard.viewInformation &&
      ReadText(kSectionInfo, kInfoPostInfoPath, 0, path, sizeof path, file))
    Open(path, NULL, NULL);
  if (wizard.runApplication) RunApplication(file);
  // Deleted after RunApplication, the last reader of the file. The page and each step before this
  // read their values straight from it.
  FlushStore(file);
  DeleteFileA(file);
  CoUninitialize();
  if (!wizard.afterRestart) PostPageNotification(Session().mainWindow, kCloseMain, 0);
}

void StartFinishStep() {
  DWORD id;
  // Started suspended and then resumed. Closing the handle afterwards does not end the thread; it
  // merely gives up a reference that nobody here needs.
  HANDLE thread = CreateThread(NULL, 0, FinishThread, 0, CREATE_SUSPENDED, &id);
  if (!thread) {
    // Without a thread the run still ends.
    PostPageNotification(Session().mainWindow, kCloseMain, 0);
    return;
  }
  ResumeThread(thread);
  CloseHandle(thread);
}

}  // namespace cg
