#include "runtime/system/end_install_info.h"

#include "platform/file_io.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/install_info_text.h"
#include "runtime/system/setup_entries.h"
#include "settings/profile.h"

namespace cg {
namespace {

// Copies [section] key of the install information, folder words expanded,
// to the end-install information; 0 when the key is absent.
int CopyExpanded(const char* section, const char* key, const char* def) {
  char text[kTextSize];
  if (!ReadExpandedText(section, key, def, text) && !def) return 0;
  WriteText(section, key, text, Session().files.endInstallInfo);
  return 1;
}

void CopyFlag(const char* section, const char* key) {
  InstallSession& session = Session();
  WriteFlag(section, key, ReadFlag(section, key, 1, session.files.installInfo),
            session.files.endInstallInfo);
}

// The wizard bitmap in a new "_cg" file of the temp folder; 0 with the file
// removed when it cannot be written whole.
int WriteBitmapCopy(char* path) {
  InstallSession& session = Session();
  if (!TempFileName(session.files.tempFolder, "_cg", path, kTextSize)) return 0;
  FileHandle file = FileCreate(path);
  int ok = file != kNoFile && FileWrite(file, session.wizardBitmap, session.wizardBitmapSize) == 0;
  if (file != kNoFile) FileClose(file);
  if (!ok) DeleteFileA(path);
  return ok;
}

}  // namespace

int WriteEndInstallInformation() {
  InstallSession& session = Session();
  const char* info = session.files.installInfo;
  const char* end = session.files.endInstallInfo;
  WriteText(kSectionGeneral, kInfoTitle, session.productTitle, end);
  WriteInteger(kSectionGeneral, kInfoLanguage, Language(), end);
  char text[kTextSize];
  if (ReadText(kSectionShortcut, kInfoProgramGroupName, nullptr, text, sizeof text, info)) {
    // A folder cut to fit would be another folder: the finish step then
    // opens none.
    char folder[kTextSize];
    if (JoinPath(session.folders.programMenu, text, folder, sizeof folder))
      WriteText(kSectionGeneral, kEndInfoProgramGroupFolder, folder, end);
  }
  if (CopyExpanded(kSectionRun, kInfoRunAppPath, nullptr)) {
    CopyExpanded(kSectionRun, kInfoRunAppArg, "");
    CopyFlag(kSectionRun, kInfoAllowCancelRunApp);
  }
  if (CopyExpanded(kSectionInfo, kInfoPostInfoPath, nullptr))
    CopyFlag(kSectionInfo, kInfoAllowCancelPostInfo);

  int ok = 1;
  if (session.restartNeeded) {
    if (!WriteRunOnceEntry(session.productTitle, session.runtimePath, end)) ok = 0;
    if (session.wizardBitmap) {
      char copy[kTextSize];
      if (WriteBitmapCopy(copy)) {
        WriteText(kSectionWindow, kEndInfoWizardBitmap, copy, end);
        AddSourceFile(&session.record, copy, 0);
      } else {
        ok = 0;
      }
    }
    AddSourceFile(&session.record, end, 0);
  }
  WriteText(kSectionWindow, kInfoWizardStamp, session.wizardStamp, end);
  // The profile writes report nothing: the last key read back tells
  // whether the file could be written at all.
  FlushStore(end);
  return ok && KeyExists(kSectionWindow, kInfoWizardStamp, end);
}

}  // namespace cg
