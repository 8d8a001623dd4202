// One timed installation and uninstallation of a package, driven through
// the wizard from this process as a user would drive it: the installation
// is timed from the Install button to the finish page, the uninstallation
// from the confirmation's Yes to its end page. Prints one line:
//   install_seconds uninstall_seconds files bytes
// where files and bytes are what the install folder held after the
// installation, so the caller can check that everything arrived.
//
//   cg_install_bench SETUP_PATH TITLE INSTALL_FOLDER
// The package must be English and install to INSTALL_FOLDER by default.
#include <stdio.h>
#include <windows.h>

#include <string>

#include "runtime/resources/resource_ids.h"
#include "tests/support/win32/wizard_driver.h"
#include "tests/support/win32/remove_tree.h"

namespace cg::test {
namespace {

const DWORD kLongWaitMs = 20 * 60 * 1000;
const char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Fail(const std::string& what, DWORD processId = 0) {
  fprintf(stderr, "install bench: %s\n", what.c_str());
  if (processId) fprintf(stderr, "%s", DescribeWindows(processId).c_str());
  return 1;
}

bool FolderExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Files and bytes below folder; the uninstall information file is the
// runtime's own and not counted.
void CountTree(const std::string& folder, unsigned long long* files, unsigned long long* bytes) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      CountTree(folder + "\\" + name, files, bytes);
    } else if (!(name.size() == 11 && name.compare(0, 3, "CGU") == 0 &&
                 name.compare(7, 4, ".inf") == 0)) {
      ++*files;
      *bytes += (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

bool ReadUninstallCommand(const std::string& title, std::string* command) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (kUninstallKey + title).c_str(), 0, KEY_READ, &key) !=
      ERROR_SUCCESS)
    return false;
  char value[1024] = "";
  DWORD size = sizeof value - 1;
  DWORD type = 0;
  LONG result = RegQueryValueExA(key, "UninstallString", nullptr, &type,
                                 reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ) return false;
  *command = value;
  return true;
}

// What an earlier run that failed half-way left: its folder and its entry.
void RemoveLeftovers(const std::string& title, const std::string& folder) {
  RemoveTree(folder);
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, (kUninstallKey + title).c_str());
}

int Run(const std::string& setup, const std::string& title, const std::string& folder) {
  RemoveLeftovers(title, folder);
  auto process = StartInstallation(setup);
  if (!process) return Fail("the runtime copy did not come up");
  HWND welcome = WaitForPageWithText(*process, IDC_WELCOME_TEXT,
                                     "This will install " + title + " on your computer.");
  if (!welcome || !ClickButton(welcome, IDC_NEXT)) return Fail("no welcome page", process->Id());
  HWND page = WaitForPage(*process, kPageWaitMs, welcome);
  if (!page || !ControlExists(page, IDC_FOLDER_FIELD)) return Fail("no folder page", process->Id());
  if (ControlText(page, IDC_FOLDER_FIELD) != folder)
    return Fail("the folder page offers " + ControlText(page, IDC_FOLDER_FIELD), process->Id());

  double start = Now();
  if (!ClickButton(page, IDC_INSTALL)) return Fail("no Install button", process->Id());
  HWND finish = WaitForPageWithText(*process, IDC_FINISH_TEXT,
                                    "Installation of " + title + " completed.", kLongWaitMs);
  double installed = Now();
  if (!finish) return Fail("no finish page", process->Id());
  ClickButton(finish, IDC_OK_BUTTON);
  DWORD exitCode = 1;
  if (!process->WaitForExit(&exitCode, 60000) || exitCode != 0) return Fail("setup did not end");

  unsigned long long files = 0, bytes = 0;
  CountTree(folder, &files, &bytes);

  std::string command;
  if (!ReadUninstallCommand(title, &command)) return Fail("no uninstall entry");
  StartedProcess uninstaller(command);
  if (!uninstaller.Started()) return Fail("the uninstaller did not start: " + command);
  SeenBox ask;
  if (!WaitForBox(uninstaller, &ask)) return Fail("no uninstall question", uninstaller.Id());
  double uninstallStart = Now();
  AnswerBox(ask.window, IDYES);
  HWND done = WaitForPageWithText(uninstaller, IDC_UNINSTALL_TEXT,
                                  title + " was successfully uninstalled.", kLongWaitMs);
  double uninstalled = Now();
  if (!done) return Fail("the uninstallation did not end", uninstaller.Id());
  ClickButton(done, IDC_UNINSTALL_ABORT);
  if (!uninstaller.WaitForExit(&exitCode, 60000) || exitCode != 0)
    return Fail("the uninstaller did not end");
  if (FolderExists(folder)) return Fail("the install folder is still there after uninstalling");

  printf("%.3f %.3f %llu %llu\n", installed - start, uninstalled - uninstallStart, files, bytes);
  return 0;
}

}  // namespace
}  // namespace cg::test

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: cg_install_bench SETUP_PATH TITLE INSTALL_FOLDER\n");
    return 2;
  }
  return cg::test::Run(argv[1], argv[2], argv[3]);
}
