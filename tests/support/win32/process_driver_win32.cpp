/*
 * Watches and controls other processes through their windows, exit state, program file and memory.
 * A StartedProcess owns one process handle from construction to destruction, and its waits use
 * that handle together with the process id. The free functions start from a window, path, name or
 * id and keep nothing between calls. What cannot be waited for by handle, such as a box appearing,
 * is polled until a time limit or a number of attempts runs out.
 */
#include "tests/support/win32/process_driver.h"

#include <tlhelp32.h>

#include "tests/support/win32/dialog_search.h"

namespace cg::test {

namespace {

// Layout of the process parameters that hold the command line (32-bit).
const SIZE_T kPebProcessParameters = 0x10;
const SIZE_T kParametersFlags = 0x08;
const SIZE_T kParametersCommandLine = 0x40;
const DWORD kParametersNormalized = 1;

// A counted string as it lies in the other process. The lengths are in bytes, and buffer is an
// address over there, so it is kept as a number and only used with ReadProcessMemory.
struct RemoteUnicodeString {
  USHORT length;
  USHORT maximumLength;
  DWORD buffer;
};

// Receives the answer to information class 0. Only pebBaseAddress is used, as the first step
// towards the command line; the fields have their 32-bit sizes.
struct BasicInformation {
  LONG exitStatus;
  DWORD pebBaseAddress;
  DWORD affinityMask;
  LONG basePriority;
  DWORD uniqueProcessId;
  DWORD inheritedFromUniqueProcessId;
};

typedef LONG(WINAPI* QueryInformationProcess)(HANDLE, int, PVOID, ULONG, PULONG);

}  // namespace

StartedProcess::StartedProcess(const std::string& commandLine) {
  // CreateProcessA takes a writable buffer, so the command line is copied and given its ending
  // zero.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back(0);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &info)) {
    // The thread handle is not needed. The process handle stays open, which also keeps the system
    // from giving the id to another process meanwhile.
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    id_ = info.dwProcessId;
  }
}

StartedProcess::StartedProcess(DWORD processId) : id_(processId) {
  // The rights serve the exit code, the ending in the destructor and the waits, in that order.
  // When opening fails, process_ is null and Started() is false, though Id() still returns the id.
  process_ =
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
}

// A process opened by id is ended here just like one started here. TerminateProcess returns before
// the process is gone, so up to ten seconds are given for it to finish.
StartedProcess::~StartedProcess() {
  if (process_ == nullptr) return;
  if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
}

bool StartedProcess::WaitForMessageBox(SeenBox* seen, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND box = FirstDialogOf(id_)) {
      ReadBox(box, seen);
      return true;
    }
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
    // 0x20, 32 ms.
    if (GetTickCount() - start > timeoutMs) return false;
    // This wait is both the 50 ms pause between two looks and the early way out when the process
    // ends without showing a box.
    if (process_ != nullptr && WaitForSingleObject(process_, 50) == WAIT_OBJECT_0) return false;
  }
}

bool StartedProcess::WaitForExit(DWORD* exitCode, DWORD timeoutMs) const {
  // The wait must come first: GetExitCodeProcess also succeeds for a running process and then
  // gives STILL_ACTIVE (259).
  if (process_ == nullptr || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) {
    return false;
  }
  return GetExitCodeProcess(process_, exitCode) != 0;
}

namespace {

// Callback for EnumChildWindows; param points to the HWND to fill. Returning FALSE ends the search
// at the first icon control. The style is masked because the control type shares its bits with
// other flags.
BOOL CALLBACK FindIconControl(HWND child, LPARAM param) {
  char className[64] = "";
  GetClassNameA(child, className, sizeof className);
  LONG style = GetWindowLongA(child, GWL_STYLE);
  if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
    *reinterpret_cast<HWND*>(param) = child;
    return FALSE;
  }
  return TRUE;
}

// Pixels of a w by h bitmap selected into dc.
std::vector<COLORREF> Pixels(HDC dc, int w, int h) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels.push_back(GetPixel(dc, x, y));
  }
  return pixels;
}

}  // namespace

BoxIcon ReadBoxIcon(HWND box, DWORD timeoutMs) {
  HWND icon = nullptr;
  EnumChildWindows(box, FindIconControl, reinterpret_cast<LPARAM>(&icon));
  if (icon == nullptr || !IsWindowVisible(icon)) return kIconNone;
  const struct {
    LPCSTR id;
    BoxIcon icon;
  } candidates[] = {{IDI_HAND, kIconStop},
                    {IDI_EXCLAMATION, kIconExclamation},
                    {IDI_QUESTION, kIconQuestion},
                    {IDI_ASTERISK, kIconInformation}};
  DWORD start = GetTickCount();
  BoxIcon found = kIconUnknown;
  while (found == kIconUnknown && GetTickCount() - start <= timeoutMs) {
    // The pixels come from the screen, so a window lying over the box would be captured in its
    // place. The pause gives the box time to paint.
    SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Sleep(100);
    RECT rect;
    GetWindowRect(icon, &rect);
    int w = rect.right - rect.left;
    int h = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC seen = CreateCompatibleDC(screen);
    HBITMAP seenBitmap = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ oldSeen = SelectObject(seen, seenBitmap);
    BitBlt(seen, 0, 0, w, h, screen, rect.left, rect.top, SRCCOPY);
    std::vector<COLORREF> captured = Pixels(seen, w, h);
    // The top left pixel stands for the background. Each candidate is drawn over that colour, so
    // the transparent parts of the icon can match too.
    COLORREF background = captured.empty() ? 0 : captured[0];
    for (const auto& candidate : candidates) {
      HDC drawn = CreateCompatibleDC(screen);
      HBITMAP drawnBitmap = CreateCompatibleBitmap(screen, w, h);
      HGDIOBJ oldDrawn = SelectObject(drawn, drawnBitmap);
      HBRUSH brush = CreateSolidBrush(background);
      RECT all = {0, 0, w, h};
      FillRect(drawn, &all, brush);
      DeleteObject(brush);
      // Zero sizes without DI_DEFAULTSIZE draw the icon at its own size, unscaled.
      DrawIconEx(drawn, 0, 0, LoadIconA(nullptr, candidate.id), 0, 0, 0, nullptr, DI_NORMAL);
      // Every pixel must agree. A box that is only half painted matches no candidate, and the
      // outer loop captures it again.
      bool same = Pixels(drawn, w, h) == captured;
      // A bitmap has to be out of its device context before it is deleted, so the old one is
      // selected back first.
      SelectObject(drawn, oldDrawn);
      DeleteObject(drawnBitmap);
      DeleteDC(drawn);
      if (same) {
        found = candidate.icon;
        break;
      }
    }
    SelectObject(seen, oldSeen);
    DeleteObject(seenBitmap);
    DeleteDC(seen);
    ReleaseDC(nullptr, screen);
  }
  return found;
}

// Posted rather than sent, so the caller does not wait for the box to handle it.
void PressOk(HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); }

bool WaitUntilInUse(const std::string& path, DWORD timeoutMs) {
  for (DWORD start = GetTickCount();; Sleep(20)) {
    // A missing file fails with neither of the two errors tested below, so the wait goes on until
    // the file exists and is in use.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD error = GetLastError();
    if (file != INVALID_HANDLE_VALUE)
      CloseHandle(file);
    else if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED)
      return true;
    if (GetTickCount() - start > timeoutMs) return false;
  }
}

std::vector<DWORD> FindProcesses(const char* exeName) {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32 entry = {};
  // Process32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    // Keeps what follows the last backslash, so an entry C:\a\b.exe is compared as b.exe.
    const char* name = entry.szExeFile;
    for (const char* p = entry.szExeFile; *p != 0; ++p) {
      if (*p == '\\') name = p + 1;
    }
    if (lstrcmpiA(name, exeName) == 0) ids.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return ids;
}

namespace {

// One reading of the command line; empty when it cannot be read.
std::string ReadCommandLine(HANDLE process, QueryInformationProcess query) {
  std::string result;
  BasicInformation basic = {};
  DWORD parameters = 0;
  DWORD flags = 0;
  RemoteUnicodeString line = {};
  SIZE_T read = 0;
  // Each step needs the address found by the one before: the process block, the parameter block,
  // then its flags and command line. The chain of || stops at the first failure, so no address is
  // built from a failed read.
  if (query(process, 0, &basic, sizeof basic, nullptr) != 0 ||
      !ReadProcessMemory(process,
                         reinterpret_cast<void*>(basic.pebBaseAddress + kPebProcessParameters),
                         &parameters, sizeof parameters, &read) ||
      !ReadProcessMemory(process, reinterpret_cast<void*>(parameters + kParametersFlags), &flags,
                         sizeof flags, &read) ||
      !ReadProcessMemory(process, reinterpret_cast<void*>(parameters + kParametersCommandLine),
                         &line, sizeof line, &read))
    return result;
  // Until the new process has set its parameters up, their strings are
  // offsets from the block's start.
  if (!(flags & kParametersNormalized)) line.buffer += parameters;
  // length counts bytes, two to a character: 24 bytes make 12 characters.
  std::wstring wide(line.length / 2, L'\0');
  if (!ReadProcessMemory(process, reinterpret_cast<void*>(line.buffer), wide.data(), line.length,
                         &read))
    return result;
  // The first call only measures, as a character may take more than one byte in the ANSI code
  // page.
  int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                 nullptr, nullptr);
  result.resize(size);
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

}  // namespace

std::string ProcessCommandLine(DWORD processId) {
  // ntdll.dll is loaded in every Windows process, so its handle can be asked for without loading
  // it.
  auto query = reinterpret_cast<QueryInformationProcess>(
      GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess"));
  HANDLE process =
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, processId);
  if (query == nullptr || process == nullptr) {
    if (process != nullptr) CloseHandle(process);
    return std::string();
  }
  // A process that has only just started may not hold its command line
  // yet (it reads as nothing or as zeros): read again while it runs.
  std::string line;
  // With 20 ms after each attempt this lasts about two seconds at least; then the last reading is
  // returned as it is.
  for (int attempt = 0; attempt < 100; ++attempt, Sleep(20)) {
    line = ReadCommandLine(process, query);
    if (!line.empty() && line.find('\0') == std::string::npos) break;
    // An ended process will not fill in its command line any more.
    if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) break;
  }
  CloseHandle(process);
  return line;
}

}  // namespace cg::test
