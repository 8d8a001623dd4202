#include "runtime/system/system_changes.h"

#include <shlobj.h>

#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/end_install_info.h"
#include "runtime/system/item_lists.h"
#include "runtime/system/setup_entries.h"
#include "runtime/system/silent_tool.h"
#include "runtime/system/uninstaller_registration.h"
#include "runtime/texts/system_texts.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/page_notifications.h"

namespace cg {
namespace {

// A failed kind of change is reported once, after all of its kind were
// tried; the step goes on. The wait cursor gives way while the box is open.
void ReportFailure(int ok, HWND page, const TextPair& text, HCURSOR wait) {
  if (ok) return;
  SetCursor(LoadCursorA(NULL, IDC_ARROW));
  ShowMessage(page, PickText(text, Language()), MB_OK | MB_ICONEXCLAMATION);
  SetCursor(wait);
}

}  // namespace

void RunSystemChanges(HWND progressPage) {
  InstallSession& session = Session();
  const char* info = session.files.installInfo;
  HCURSOR wait = LoadCursorA(NULL, IDC_WAIT);
  HCURSOR before = SetCursor(wait);
  SendPageNotification(progressPage, kItemText,
                       reinterpret_cast<LPARAM>(PickText(kTextSystemUpdates, Language())));

  RemoveEarlierEntries(session.productTitle);
  ChangeLog log = UninstallRecordLog(&session.record);
  const TextPair* const itemFailures[] = {&kTextShortcutsFailed, &kTextRegistryFailed,
                                          &kTextIniFailed};
  for (int list = 0; list < 3; ++list) {
    // Programs may have been given new file types by the registry items.
    if (list == static_cast<int>(ItemList::kIni))
      SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_FLUSH, NULL, NULL);
    ReportFailure(InstallItemList(static_cast<ItemList>(list), info, session.folders, log),
                  progressPage, *itemFailures[list], wait);
  }

  char uninstallInfoPath[kTextSize];
  ReportFailure(RegisterUninstaller(uninstallInfoPath), progressPage, kTextUninstallerFailed, wait);
  ReportFailure(WriteEndInstallInformation(), progressPage, kTextEndInstallFailed, wait);
  ReportFailure(WriteUninstallInformation(uninstallInfoPath), progressPage,
                kTextUninstallInfoFailed, wait);

  SetCursor(before);
  StartSilentToolWorker();
}

}  // namespace cg
