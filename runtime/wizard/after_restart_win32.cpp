/*
 * Shows the finish page in a fresh process, rebuilding from the end-install information what the
 * install run held in memory. Title, language, stamp and picture are set first, because the page
 * draws on them and RunFinishStep deletes the information file at its end. The picture's memory
 * belongs to this code and must outlive the page.
 */
#include "runtime/wizard/after_restart.h"

#include <stdio.h>
#include <windows.h>

#include "platform/file_system.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/end_install_info.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/wizard_picture.h"
#include "runtime/wizard/finish_step.h"
#include "runtime/wizard/wizard_state.h"
#include "settings/profile.h"

namespace cg {

namespace {

// The wizard picture the install run left beside the end-install
// information: read whole and deleted. Null when there is none.
uint8_t* TakeWizardPicture(const char* path, uint32_t* length) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD size = GetFileSize(file, NULL);
  uint8_t* bytes = 0;
  DWORD read = 0;
  // An empty, unreadable or partly read picture yields null, and the page then runs without one.
  if (size != INVALID_FILE_SIZE && size > 0) {
    bytes = static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), 0, size));
    if (bytes && (!ReadFile(file, bytes, size, &read, NULL) || read != size)) {
      HeapFree(GetProcessHeap(), 0, bytes);
      bytes = 0;
    }
  }
  // Closed before the deletion, since the file was opened without delete sharing and could not be
  // removed while open. It goes even when reading failed.
  CloseHandle(file);
  DeleteFileA(path);
  *length = size;
  return bytes;
}

}  // namespace

int RunFinishAfterRestart(const char* endInstallPath) {
  if (!FileExists(endInstallPath)) {
    ShowMessage(NULL, kTextNoInstallInformation, MB_OK | MB_ICONSTOP);
    return -1;
  }
  InstallSession& session = Session();
  ReadText(kSectionGeneral, kInfoTitle, "", session.productTitle, kTextSize, endInstallPath);
  SetLanguage(ReadInteger(kSectionGeneral, kInfoLanguage, 0, endInstallPath));
  SetProductTitle(session.productTitle);
  ReadText(kSectionWindow, kInfoWizardStamp, "", session.wizardStamp, kTextSize, endInstallPath);
  char picturePath[kTextSize];
  ReadText(kSectionWindow, kEndInfoWizardBitmap, "", picturePath, sizeof picturePath,
           endInstallPath);
  uint32_t length = 0;
  uint8_t* picture = FileExists(picturePath) ? TakeWizardPicture(picturePath, &length) : 0;
  SetWizardPicture(picture, length);
  // Set before the step runs, which would otherwise end by posting a close to a main window that
  // this run does not have.
  Wizard().afterRestart = 1;
  RunFinishStep(endInstallPath, NULL);
  // The picture is withdrawn before its memory is freed, so nothing is left pointing at it.
  SetWizardPicture(0, 0);
  if (picture) HeapFree(GetProcessHeap(), 0, picture);
  return 0;
}

}  // namespace cg
