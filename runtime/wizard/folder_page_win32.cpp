// The install folder page: the default folder, browsing, and the checks made
// when Install is pressed.
#include <stdio.h>
#include <windows.h>
#include <shlobj.h>

#include "platform/drive_type.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/rules/decimal_text.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/install_folder.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"

namespace cg {

namespace {

const PageText kFolderTexts[] = {
    {IDC_TARGET_FOLDER, &kTextInstallFolder},
    {IDC_BROWSE, &kTextBrowse},
    {IDC_PREV, &kTextPrev},
    {IDC_INSTALL, &kTextInstall},
    {IDC_CANCEL, &kTextCancel},
};

int folderEdited;  // the user changed the field since the page opened
int initialising;  // the page itself is filling the field

// "Space needed: 1,234KBytes": kilobytes rounded, "," every three digits.
void ShowSpaceNeeded(HWND page) {
  uint32_t space = SpaceNeeded();
  // Shifting before rounding keeps the sum within 32 bits. 1,263,616 bytes give exactly 1234, and
  // 512 bytes more round up to 1235.
  uint32_t kilobytes = (space >> 10) + ((space & 1023) >= 512 ? 1 : 0);
  char digits[16];
  FormatUnsigned(kilobytes, digits, sizeof digits);
  char grouped[24];
  unsigned length = TextBytes(digits), at = 0;
  for (unsigned i = 0; i < length; ++i) {
    // A comma goes in wherever a multiple of three digits is left: in "1234" at i = 1, with three
    // to come, giving "1,234". The test for i > 0 keeps "123" from starting with one.
    if (i > 0 && (length - i) % 3 == 0) grouped[at++] = ',';
    grouped[at++] = digits[i];
  }
  grouped[at] = 0;
  char line[kTextSize];
  wsprintfA(line, "%s %sKBytes", PickText(kTextSpaceNeeded, Language()), grouped);
  SetDlgItemTextA(page, IDC_SPACE_TEXT, line);
}

void InitFolderPage(HWND page) {
  InstallSession& session = Session();
  // A forced folder is shown but cannot be changed: Browse is disabled, the field is read-only,
  // and the focus goes to Install instead.
  int forced = ReadFlag(kSectionGeneral, kInfoForceInstallFolder, 0, session.files.installInfo);
  InitPageFrame(page, forced ? 0 : &kTextSelectFolder);
  SetTitledText(page, IDC_INSTALLED_TO_TEXT, kTextInstalledTo);
  SetDlgItemTextA(page, IDC_FOLDER_CHOICE_TEXT,
                  PickText(forced ? kTextFolderForced : kTextFolderChoice, Language()));
  ShowSpaceNeeded(page);
  SetPageTexts(page, kFolderTexts, sizeof kFolderTexts / sizeof kFolderTexts[0]);
  // Going back makes sense only when a license or an information text came before this page.
  ShowItem(page, IDC_PREV, session.licenseText || session.preInstallText);
  EnableWindow(GetDlgItem(page, IDC_BROWSE), !forced);
  SendDlgItemMessageA(page, IDC_FOLDER_FIELD, EM_LIMITTEXT, kTextSize - 1, 0);
  SendDlgItemMessageA(page, IDC_FOLDER_FIELD, EM_SETREADONLY, forced, 0);
  char folder[kTextSize];
  DefaultInstallFolder(folder);
  // Setting the text sends EN_CHANGE while the call is still running. Without the flag the default
  // folder would count as the user's edit, and AcceptFolder would ask before creating it.
  initialising = 1;
  SetDlgItemTextA(page, IDC_FOLDER_FIELD, folder);
  initialising = 0;
  folderEdited = 0;
  if (forced) {
    FocusItem(page, IDC_INSTALL);
  } else {
    FocusItem(page, IDC_FOLDER_FIELD);
    SendDlgItemMessageA(page, IDC_FOLDER_FIELD, EM_SETSEL, 0, -1);
  }
}

void Browse(HWND page) {
  BROWSEINFOA browse;
  ZeroMemory(&browse, sizeof browse);
  // SHGetPathFromIDListA is given no size and expects room for MAX_PATH characters.
  char chosen[MAX_PATH];
  browse.hwndOwner = page;
  browse.pszDisplayName = chosen;
  browse.lpszTitle = PickText(kTextBrowseTitle, Language());
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST item = SHBrowseForFolderA(&browse);
  if (!item) return;
  if (SHGetPathFromIDListA(item, chosen)) {
    char joined[kTextSize], folder[kTextSize];
    // The suffix goes below the chosen folder: D:\Apps with the suffix "Tool" gives D:\Apps\Tool.
    // Putting the result into the field counts as an edit, so a folder that does not exist yet is
    // asked about on Install.
    if (JoinPath(chosen, Wizard().browseSuffix, joined, sizeof joined) &&
        NormaliseFolder(joined, folder, sizeof folder))
      SetDlgItemTextA(page, IDC_FOLDER_FIELD, folder);
  }
  // The item list belongs to the caller and is freed whether or not it had a path.
  CoTaskMemFree(item);
}

// Called back by CreateFolders. It enters the folder in the record's folder list, the one
// RemoveFolders works through at uninstallation.
void NoteCreatedFolder(const char* folder, void*) {
  AddUninstallEntry(&Session().record, UninstallList::kFolder, folder);
}

// Shows a refusal or a question about the folder, formatted with argument;
// the answer of the box.
int Tell(HWND page, const TextPair& text, const char* argument, UINT flags) {
  char line[3 * kTextSize];
  wsprintfA(line, PickText(text, Language()), argument);
  return ShowMessage(page, line, flags);
}

// 1 when the folder may be installed to (and now exists), 0 after a
// refusal, which the caller answers by returning to the field.
int AcceptFolder(HWND page, const char* folder) {
  const UINT kRefusal = MB_OK | MB_ICONEXCLAMATION;
  const UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
  // The checks and questions come first and the creation last, so a refused or declined folder
  // leaves nothing behind on the disk.
  if (IsNetworkPath(folder)) {
    ShowMessage(page, PickText(kTextRemoteFolder, Language()), kRefusal);
    return 0;
  }
  char drive[kTextSize], root[kTextSize];
  DrivePart(folder, drive, sizeof drive);
  CopyBounded(root, sizeof root, drive);
  AddBackslash(root, sizeof root);
  // The root is tested rather than the folder, which need not exist yet: for D:\Apps\Tool that is
  // D:\.
  if (!drive[0] || !FolderExists(root)) {
    Tell(page, kTextBadDrive, drive, kRefusal);
    return 0;
  }
  DriveKind kind = DriveType(root);
  if ((kind == kDriveRemovable || kind == kDriveCdRom) &&
      Tell(page, kTextRemovableDrive, drive, kQuestion) != IDYES)
    return 0;
  // The untouched default is created without asking; the question is for a folder the user typed
  // or browsed to.
  if (folderEdited && !FolderExists(folder) &&
      Tell(page, kTextCreateFolder, folder, kQuestion) != IDYES)
    return 0;
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
  uint64_t freeBytes = 0;
  // When the call fails the free space stays 0 and the folder is refused. Otherwise 8 sectors of
  // 512 bytes and 1,000,000 free clusters make 4,096,000,000 bytes; the multiplication by the
  // clusters is done in 64 bits, as larger disks would overflow 32.
  if (GetDiskFreeSpaceA(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
    freeBytes = static_cast<uint64_t>(sectorsPerCluster * bytesPerSector) * freeClusters;
  if (freeBytes > 0xFFFFFFFFu) freeBytes = 0xFFFFFFFFu;
  // Space that fits exactly is refused too, so something stays free.
  if (freeBytes <= SpaceNeeded()) {
    Tell(page, kTextNoFreeSpace, drive, kRefusal);
    return 0;
  }
  // A failed creation is forgiven when the folder is there all the same.
  if (!CreateFolders(folder, NoteCreatedFolder, 0) && !FolderExists(folder)) {
    Tell(page, kTextCantCreateFolder, folder, kRefusal);
    return 0;
  }
  return 1;
}

void Install(HWND page) {
  char text[kTextSize], folder[kTextSize];
  GetDlgItemTextA(page, IDC_FOLDER_FIELD, text, sizeof text);
  // An empty field is ignored without a message, and the page stays open.
  if (IsBlank(text)) return;
  NormaliseFolder(text, folder, sizeof folder);
  FixDriveColon(folder, folder, sizeof folder);
  // A relative entry such as "Tool" is taken as lying below installFileDir. The joined path is
  // normalised again, so AcceptFolder and the session get the same form either way.
  if (!IsAbsolutePath(folder)) {
    JoinPath(Session().folders.installFileDir, folder, text, sizeof text);
    NormaliseFolder(text, folder, sizeof folder);
  }
  if (!AcceptFolder(page, folder)) {
    FocusItem(page, IDC_FOLDER_FIELD);
    SendDlgItemMessageA(page, IDC_FOLDER_FIELD, EM_SETSEL, 0, -1);
    return;
  }
  // The session changes only once the folder is accepted, so a refusal leaves the earlier values
  // in place.
  FolderValues& folders = Session().folders;
  CopyBounded(folders.installDir, kTextSize, folder);
  DrivePart(folder, folders.installDrive, kTextSize);
  FinishPage(page, kFolderDone, 1);
}

}  // namespace

INT_PTR CALLBACK FolderPageProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  if (HandlePageFrame(page, message, wParam, 1)) return TRUE;
  if (message == WM_INITDIALOG) {
    InitFolderPage(page);
    return FALSE;  // the focus is set
  }
  if (IsCloseCommand(message, wParam) || (message == WM_COMMAND && LOWORD(wParam) == IDC_CANCEL)) {
    // The page reports 0 for a confirmed cancel, 1 for an accepted folder and 2 for going back.
    if (AskAbort(page)) FinishPage(page, kFolderDone, 0);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_FOLDER_FIELD:
      if (HIWORD(wParam) == EN_CHANGE && !initialising) folderEdited = 1;
      return TRUE;
    case IDC_BROWSE:
      Browse(page);
      return TRUE;
    case IDC_PREV:
      FinishPage(page, kFolderDone, 2);
      return TRUE;
    case IDC_INSTALL:
      Install(page);
      return TRUE;
  }
  return FALSE;
}

}  // namespace cg
