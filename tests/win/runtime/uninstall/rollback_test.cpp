// The rollback of an aborted installation on a record the install worker
// left: what it wrote new goes, what it replaced stays, the folders it made
// go, the progress bar runs back and the main window hears of the end.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/session/install_session.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/uninstall/rollback.h"
#include "tests/support/win32/uninstall_fixture.h"

namespace cg::test {
namespace {

// Carries out one whole rollback on a hand-made uninstall record, then checks the files, the
// shared counts, the session and the progress bar. The test fills the record in the global session
// while creating matching files, and notes for each whether it should disappear. It then gives the
// session a main window, calls StartRollback and pumps messages until the window procedure has
// counted the end notification. Results are read only after that loop, because the work goes on
// while it runs.
const char kSharedDlls[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// Needs no lock: a window procedure runs on the thread that created the window, which is also the
// one polling this counter.
int rollbackDoneSeen = 0;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPageNotification && wParam == kRollbackDone) ++rollbackDoneSeen;
  return DefWindowProcA(window, message, wParam, lParam);
}

// The value is named by the file's full path, so the path must be spelled exactly as in the
// uninstall record.
void SetCount(const std::string& path, DWORD count) {
  HKEY key;
  RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDlls, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                  nullptr);
  RegSetValueExA(key, path.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&count), sizeof count);
  RegCloseKey(key);
}

// The count, or -1 when the value is gone (deleted along).
long Count(const std::string& path, bool erase) {
  HKEY key;
  // Stays -1 if either the key or the value is missing.
  long count = -1;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDlls, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
    return count;
  DWORD value = 0, size = sizeof value;
  if (RegQueryValueExA(key, path.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                       &size) == ERROR_SUCCESS)
    count = static_cast<long>(value);
  if (erase) RegDeleteValueA(key, path.c_str());
  RegCloseKey(key);
  return count;
}

TEST(RollbackTest, RemovesWhatTheWorkerMadeAndKeepsWhatItReplaced) {
  ScratchFolder temp("cg rollback temp");
  ScratchFolder app("cg rollback app");
  InstallSession& session = Session();
  ASSERT_EQ(0, OpenUninstallRecord(&session.record, temp.Path().c_str()));
  UninstallRecord* record = &session.record;
  auto note = [&](UninstallList list, const std::string& entry) {
    AddUninstallEntry(record, list, entry.c_str());
  };

  std::string sub = app.Child("Sub"), deep = app.Child("Sub\\Deep");
  CreateDirectoryA(sub.c_str(), nullptr);
  CreateDirectoryA(deep.c_str(), nullptr);
  // Recorded in order of creation. The rollback has to take them in reverse, since Sub cannot be
  // removed while Deep is still in it.
  note(UninstallList::kFolder, sub);
  note(UninstallList::kFolder, deep);
  struct Made {
    std::string path;
    bool gone;
  };
  std::vector<Made> made;
  auto source = [&](const std::string& name, bool replaced) {
    std::string path = app.Child(name);
    WriteTextFile(path, "s");
    AddSourceFile(record, path.c_str(), replaced ? 1 : 0);
    // A file that replaced an existing one is expected to stay; one that was new is expected to
    // go.
    made.push_back({path, !replaced});
  };
  source("Sub\\Deep\\new.exe", false);
  source("Sub\\readme.txt", false);
  source("old.dll", true);
  // "%s,%d,%d,%d,%d,%d": path, uninstall code, shared, server, type library, replaced.
  auto misc = [&](const std::string& name, const std::string& fields, bool gone) {
    std::string path = app.Child(name);
    WriteTextFile(path, "m");
    note(UninstallList::kMiscFile, path + "," + fields);
    made.push_back({path, gone});
  };
  // Uninstall codes 0 and 1 both lead to deletion here, while 2 keeps the file. The last field
  // overrides the code: replaced.dat has code 1 but stays because it replaced something.
  misc("asked.dat", "0,0,0,0,0", true);
  misc("deleted.dat", "1,0,0,0,0", true);
  misc("left.dat", "2,0,0,0,0", false);
  misc("replaced.dat", "1,0,0,0,1", false);
  misc("shared last.dll", "1,1,0,0,0", true);
  misc("shared more.dll", "1,1,0,0,0", false);
  // One use is given back for each shared file. A count of 1 falls to 0, so file and value both
  // go; a count of 2 falls to 1, so the file stays for its other user.
  SetCount(app.Child("shared last.dll"), 1);
  SetCount(app.Child("shared more.dll"), 2);

  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "CgRollbackTestMain";
  RegisterClassA(&windowClass);
  HWND main = CreateWindowA("CgRollbackTestMain", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                            300, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, main);
  RECT place = {10, 10, 210, 30};
  HWND bar = CreateProgressBar(main, place);
  ASSERT_NE(nullptr, bar);
  // The bar starts at six tenths, so finding it empty at the end proves that it ran back.
  SetProgress(bar, 6, 10);
  session.mainWindow = main;
  // Set beforehand so that the 0 expected afterwards must come from the rollback.
  session.restartNeeded = 1;
  rollbackDoneSeen = 0;

  StartRollback(bar);
  DWORD start = GetTickCount();
  // The notification reaches the window only while this thread handles messages, so a plain wait
  // would never see it. The unsigned difference stays right when the tick count wraps, and 30
  // seconds bound a rollback that never reports.
  while (!rollbackDoneSeen && GetTickCount() - start < 30000) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(5);
  }
  EXPECT_EQ(1, rollbackDoneSeen);
  EXPECT_EQ(0, session.restartNeeded);

  for (const Made& m : made) EXPECT_EQ(m.gone, !PathExists(m.path)) << m.path;
  EXPECT_FALSE(PathExists(deep));
  EXPECT_FALSE(PathExists(sub));
  // Passing true also deletes the value, so the count of 1 left for the second file does not stay
  // in the registry.
  EXPECT_EQ(-1, Count(app.Child("shared last.dll"), true));
  EXPECT_EQ(1, Count(app.Child("shared more.dll"), true));

  // Run back to empty: the bar's left end is drawn in the window colour.
  HDC screen = GetDC(bar);
  // Drawing into a memory bitmap keeps the pixel independent of whatever covers the window on
  // screen.
  HDC dc = CreateCompatibleDC(screen);
  RECT client;
  GetClientRect(bar, &client);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  SendMessageA(bar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), GetPixel(dc, 1, 1));
  // A bitmap cannot be deleted while it is selected into a device context.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(bar, screen);

  // The class can be unregistered only when none of its windows is left. The session outlives the
  // test, so its window handle is cleared as well.
  DestroyWindow(main);
  UnregisterClassA("CgRollbackTestMain", GetModuleHandleA(nullptr));
  CloseUninstallRecord(&session.record);
  session.mainWindow = nullptr;
}

}  // namespace
}  // namespace cg::test
