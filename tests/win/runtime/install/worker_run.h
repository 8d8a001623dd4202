// One run of the install worker under Wine on a real package: the package
// written by the real writer, the run's temporary files, the folder values
// and the uninstall record in the session, and a hidden window as the
// progress page that keeps every notification the worker sends it. While the
// worker runs, the test's thread pumps messages and hands each box or dialog
// that the worker shows to the test.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/package_fixture.h"

namespace cg {
namespace test {

// 2020-06-15 10:30:00 as a DOS date and time (local).
const uint32_t kBlockTime =
    (uint32_t((2020 - 1980) << 9 | 6 << 5 | 15) << 16) | (10 << 11 | 30 << 5 | 0);

struct Notifications {
  std::vector<std::string> items;
  uint64_t bytes = 0;
  int bytesNotices = 0;  // how many bytes-done notifications brought them
  DWORD runMs = 0;       // from the worker's start to its done
  int doneCount = 0;
  LPARAM done = -1;
};

class WorkerRun {
 public:
  WorkerRun();   // a fresh folder, the temporary files and the page
  ~WorkerRun();  // removes everything the run made

  const std::string& Folder() const { return folder_; }
  std::string InstallDir() const { return folder_ + "\\app"; }

  // Writes the package: block "CGII" holding installInfo, then blocks. The
  // install folder is made as the folder page makes it.
  bool MakePackage(const std::string& installInfo, const std::vector<BlockSpec>& blocks);
  // Flips one byte of the package file at offset from its end.
  void DamageFromEnd(size_t offsetFromEnd);

  // Opens the package as the start does (its first block extracted to the
  // install information copy), starts the worker and pumps messages until
  // it reports done. onDialog gets each top-level dialog of this process
  // that appears meanwhile (message boxes included), once.
  bool Run(const std::function<void(HWND)>& onDialog = nullptr, DWORD timeoutMs = 60000);

  const Notifications& Seen() const;
  // The records left for the uninstaller.
  std::vector<std::string> SourceFiles() const;
  std::vector<std::string> Entries(const char* section) const;
  std::string EndInstallInfo() const;

 private:
  std::string folder_;
  std::string package_;
  HWND page_ = nullptr;
  std::string oldTemp_;
};

// The text of a control of a dialog.
std::string ItemText(HWND dialog, int id);
// A dialog's class is "#32770"; a message box has a static control 65535.
bool HasBoxText(HWND dialog);
void PressButton(HWND dialog, int id);

// The time of a file as the worker writes it: a DOS time of the block.
FILETIME LocalDosTimeToUtc(uint32_t dosDateTime);
void SetWriteTime(const std::string& path, uint32_t dosDateTime);
uint32_t WriteTimeAsDos(const std::string& path);

Bytes Text(const std::string& text);

}  // namespace test
}  // namespace cg
