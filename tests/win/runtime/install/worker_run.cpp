/*
 * Runs the real install worker against a package built for one test and collects what it reports.
 * The constructor makes a folder, a cleared global session and a hidden page window. MakePackage
 * then writes the package, and Run opens it, starts the worker and pumps messages until the worker
 * says it is done, handing each new dialog to the test's callback. The page's window procedure
 * gathers the notices in one global, and the session is global as well, so only one WorkerRun may
 * exist at a time. The lists of installed files are read back after Run, which flushes them.
 */
#include "tests/win/runtime/install/worker_run.h"

#include <string.h>

#include <gtest/gtest.h>

#include "container/format.h"
#include "container/package_reader.h"
#include "runtime/block_services.h"
#include "runtime/install/install_worker.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "tests/support/win32/dialog_search.h"
#include "tests/support/win32/remove_tree.h"

namespace cg {
namespace test {

namespace {

const char kPageClass[] = "CGWorkerTestPage";
Notifications gSeen;

// Called while Run dispatches messages, on the thread that created the page, so the global needs
// no lock. The byte notices carry increments, which are added up here. The item text is copied
// because only a pointer arrives.
LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPageNotification) {
    if (wParam == kItemText) gSeen.items.push_back(reinterpret_cast<const char*>(lParam));
    if (wParam == kBytesDone) {
      gSeen.bytes += static_cast<uint32_t>(lParam);
      ++gSeen.bytesNotices;
    }
    if (wParam == kWorkerDone) {
      ++gSeen.doneCount;
      gSeen.done = lParam;
    }
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Called directly for the dialog's own caption and by EnumChildWindows for each control. Returning
// TRUE keeps the enumeration going.
BOOL CALLBACK AppendText(HWND control, LPARAM param) {
  char text[512] = "";
  GetWindowTextA(control, text, sizeof text);
  *reinterpret_cast<std::string*>(param) += std::string("[") + text + "]";
  return TRUE;
}

// Every text of a dialog, for a failure message.
std::string DialogTexts(HWND dialog) {
  std::string texts;
  AppendText(dialog, reinterpret_cast<LPARAM>(&texts));
  EnumChildWindows(dialog, AppendText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

}  // namespace

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

WorkerRun::WorkerRun() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  // The space and the Korean letters put such paths through the whole run. The process id and tick
  // count keep the folders of different runs apart.
  folder_ = std::string(temp) + "cg 설치작업 " + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount());
  CreateDirectoryA(folder_.c_str(), nullptr);
  package_ = folder_ + "\\setup.exe";
  gSeen = Notifications();

  InstallSession& s = Session();
  // Must come before the temporary files are made, since their names are stored in the session.
  // ADD_FAILURE is used below because an ASSERT cannot return from a constructor.
  memset(&s, 0, sizeof s);
  ResetRunState();
  SetAbortRequested(0);
  if (CreateInstallTempFiles(&s.files) != 0) ADD_FAILURE() << "no temporary files";
  AttachUninstallRecord(&s.record, s.files.uninstallRecord, s.files.sourceList,
                        reinterpret_cast<FileHandle>(s.files.sourceListFile));
  lstrcpynA(s.folders.installDir, InstallDir().c_str(), kTextSize);
  lstrcpynA(s.folders.installDrive, InstallDir().substr(0, 2).c_str(), kTextSize);
  s.uiShown = 1;

  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = PageProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kPageClass;
  RegisterClassA(&windowClass);
  page_ = CreateWindowA(kPageClass, "page", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                        GetModuleHandleA(nullptr), nullptr);
  SetCurrentPage(page_);
}

WorkerRun::~WorkerRun() {
  InstallSession& s = Session();
  // Still open only when Run returned early. It has to be closed before the folder with the
  // package in it is removed.
  if (s.reader) ClosePackage(s.reader);
  s.reader = nullptr;
  // The end-install information outlives an install run (the finish step
  // or the restart uses it), so the run's removal leaves it.
  for (const char* file : {s.files.endInstallInfo, s.files.uninstallRecord, s.files.installInfo})
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file);
  DeleteFileA(s.files.endInstallInfo);
  RemoveInstallTempFiles(&s.files);
  SetCurrentPage(nullptr);
  DestroyWindow(page_);
  SetAbortRequested(0);
  RemoveTree(folder_);
}

bool WorkerRun::MakePackage(const std::string& installInfo, const std::vector<BlockSpec>& blocks) {
  PackageSpec spec;
  BlockSpec info;
  info.name = "CGII";
  info.data = Text(installInfo);
  // The install information must be the first block: Run checks for it right after opening the
  // package.
  spec.blocks.push_back(info);
  for (const BlockSpec& b : blocks) spec.blocks.push_back(b);
  CreateDirectoryA(InstallDir().c_str(), nullptr);
  return WritePackage(package_, spec);
}

void WorkerRun::DamageFromEnd(size_t offsetFromEnd) {
  Bytes bytes = ReadWhole(package_);
  // Counts from the end, so 1 is the last byte and 0 is not allowed. The XOR with a value other
  // than zero always changes the byte.
  bytes[bytes.size() - offsetFromEnd] ^= 0x5A;
  WriteWhole(package_, bytes);
}

// Returns true when the worker reported exactly once and its thread ended, even if the
// installation failed; that result is in Seen().done. A timeout or a second report gives false.
bool WorkerRun::Run(const std::function<void(HWND)>& onDialog, DWORD timeoutMs) {
  InstallSession& s = Session();
  s.reader = OpenPackage(package_.c_str(), kModuleSize);
  if (!s.reader || !BlockNameIs(s.reader, "CGII") ||
      ExtractBlockToFile(s.reader, s.files.installInfo, s.files.extractBuffer, kExtractBufferSize,
                         nullptr, nullptr, nullptr) < 0)
    return false;
  HANDLE worker = StartInstallWorker(page_);
  if (!worker) return false;
  std::vector<HWND> known;
  DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps around to 0.
  while (gSeen.doneCount == 0 && GetTickCount() - start < timeoutMs) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    for (HWND dialog : NewDialogsOf(GetCurrentProcessId(), &known)) {
      if (onDialog)
        onDialog(dialog);
      else
        ADD_FAILURE() << "unexpected box: " << DialogTexts(dialog);
      // An unexpected dialog is answered as well, so that the worker can finish and the test does
      // not have to wait for the timeout.
      if (!onDialog) PressButton(dialog, HasBoxText(dialog) ? IDOK : IDC_NO_BUTTON);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  gSeen.runMs = GetTickCount() - start;
  bool ended = WaitForSingleObject(worker, 10000) == WAIT_OBJECT_0;
  CloseHandle(worker);
  ClosePackage(s.reader);
  s.reader = nullptr;
  FlushUninstallRecord(&s.record);
  return ended && gSeen.doneCount == 1;
}

const Notifications& WorkerRun::Seen() const { return gSeen; }

// The list holds one length byte and then the path without a terminator. An entry "C:\a*" has
// length 5 and takes 6 bytes, so the next one starts at 6.
std::vector<std::string> WorkerRun::SourceFiles() const {
  std::vector<std::string> paths;
  HANDLE file = CreateFileA(Session().files.sourceList, GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return paths;
  std::vector<char> bytes(1 << 16);
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  for (DWORD at = 0; at < got;) {
    // Read as unsigned, since a length above 127 would otherwise turn negative.
    unsigned length = static_cast<unsigned char>(bytes[at]);
    paths.push_back(std::string(bytes.data() + at + 1, length));
    at += 1 + length;
  }
  return paths;
}

std::vector<std::string> WorkerRun::Entries(const char* section) const {
  const char* file = Session().files.uninstallRecord;
  // With all names null this call writes out what Windows has cached for the file.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file);
  std::vector<std::string> entries;
  for (int n = 1;; ++n) {
    char value[1024];
    // The default marks a key that is missing, which an empty default could not tell from an empty
    // value. The list ends at the first missing number.
    if (GetPrivateProfileStringA(section, std::to_string(n).c_str(), "\x01", value, sizeof value,
                                 file) == 1 &&
        value[0] == '\x01')
      break;
    entries.push_back(value);
  }
  return entries;
}

std::string WorkerRun::EndInstallInfo() const {
  const char* file = Session().files.endInstallInfo;
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, file);
  Bytes bytes = ReadWhole(file);
  return std::string(bytes.begin(), bytes.end());
}

std::string ItemText(HWND dialog, int id) {
  char text[1024] = "";
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

bool HasBoxText(HWND dialog) { return GetDlgItem(dialog, 0xFFFF) != nullptr; }

// Posted, not sent: pressing Abort opens a question box, and a sent message would return only once
// that box is closed, which Run could then never answer.
void PressButton(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

FILETIME LocalDosTimeToUtc(uint32_t dosDateTime) {
  FILETIME local, utc;
  DosDateTimeToFileTime(static_cast<WORD>(dosDateTime >> 16), static_cast<WORD>(dosDateTime),
                        &local);
  // This conversion and its reverse in WriteTimeAsDos both use the current offset to UTC, so a
  // time set and read back comes out the same.
  LocalFileTimeToFileTime(&local, &utc);
  return utc;
}

void SetWriteTime(const std::string& path, uint32_t dosDateTime) {
  HANDLE file =
      CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  FILETIME utc = LocalDosTimeToUtc(dosDateTime);
  SetFileTime(file, nullptr, nullptr, &utc);
  CloseHandle(file);
}

uint32_t WriteTimeAsDos(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  FILETIME local;
  FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
  WORD date = 0, time = 0;
  FileTimeToDosDateTime(&local, &date, &time);
  return static_cast<uint32_t>(date) << 16 | time;
}

}  // namespace test
}  // namespace cg
