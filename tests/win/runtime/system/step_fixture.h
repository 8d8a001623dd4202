// One run of the system-changes step as an installation has it: the
// session filled as the install start fills it (temporary files, uninstall
// record, the machine's folders) with a scratch install folder and Programs
// menu, an install information file that each test writes, a hidden wizard
// page and main window, and a helper thread that answers the step's boxes.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/session/install_session.h"
#include "runtime/system/system_keys.h"
#include "tests/support/win32/seen_box.h"
#include "tests/support/win32/shell_link.h"
#include "tests/support/win32/text_files.h"

namespace cg {

using test::FilesIn;
using test::ReadShellLink;
using test::ReadTextFile;
using test::SeenBox;
using test::ShellLink;
using test::TestProgramFolder;

extern const char kStepTitle[];
// Under HKEY_CURRENT_USER: the registry items of the tests stay below it.
extern const char kTestKey[];

class StepTest : public testing::Test {
 public:
  // A page notification reached one of the test's windows.
  void Notified(HWND window, WPARAM code, LPARAM value);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets a key of the install information file.
  void Info(const char* section, const char* key, const std::string& value);
  // Runs the step on the page and pumps messages until the main window has
  // been told that the installation finished, answering every box with OK.
  void RunStep();

  // The entries of a list of the uninstall record, in the order noted.
  std::vector<std::string> Entries(const char* section);
  // A copy of a program to stand for a file of the package.
  void PlaceProgram(const std::string& path);

  std::string root_;      // everything the test makes on disk lies below it
  std::string install_;   // {InstallDir}
  std::string programs_;  // {ProgramMenu}
  HWND page_ = nullptr;
  HWND main_ = nullptr;
  bool finished_ = false;
  std::vector<SeenBox> boxes_;
  std::vector<std::string> itemTexts_;  // kItemText notifications of the page
};

std::string RegistryText(HKEY root, const std::string& subkey, const char* name);
// The value's type and bytes; type 0 when it cannot be read.
DWORD RegistryBytes(HKEY root, const std::string& subkey, const char* name, std::string* bytes);
std::string ProfileText(const std::string& file, const char* section, const char* key);

}  // namespace cg
