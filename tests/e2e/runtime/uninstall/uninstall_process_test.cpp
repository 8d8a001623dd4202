// The runtime image as the uninstaller: "-U" and an uninstall information
// file made from a record built here, the confirmation answered and the page
// closed from outside through window messages.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/image/runtime_image.h"
#include "runtime/resources/resource_ids.h"
#include "tests/support/win32/process_driver.h"
#include "tests/support/win32/uninstall_fixture.h"

namespace cg::test {
namespace {

const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const char kTestKey[] = "Software\\Cargomaker uninstall process test";

// Passed to FindPage through the LPARAM of EnumWindows: processId goes in, found comes back and
// stays null when no window matches.
struct PageSearch {
  DWORD processId;
  HWND found;
};

// EnumWindows calls this for one top-level window after another, and FALSE ends the walk, so the
// first match is kept. A window that is hidden, belongs to another process or lacks the
// IDC_UNINSTALL_TEXT control is passed over.
BOOL CALLBACK FindPage(HWND window, LPARAM param) {
  PageSearch* search = reinterpret_cast<PageSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) &&
      GetDlgItem(window, IDC_UNINSTALL_TEXT)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// Polls up to 1000 times with 20 ms between tries, so it gives up with null after about 20
// seconds.
HWND WaitForPage(DWORD processId) {
  for (int i = 0; i < 1000; ++i, Sleep(20)) {
    PageSearch search = {processId, nullptr};
    EnumWindows(FindPage, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
  }
  return nullptr;
}

// Any failure to open the key counts as absence, not just a missing key.
bool KeyExists(HKEY root, const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Creates the key when it is not there yet. The size of a REG_SZ value includes the terminating
// null, hence the + 1.
void SetString(HKEY root, const std::string& subkey, const char* name, const char* text) {
  HKEY key;
  RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                 static_cast<DWORD>(lstrlenA(text) + 1));
  RegCloseKey(key);
}

class UninstallProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_ = tools_.Child("Setuprun.exe");
    WriteTextFile(runtime_,
                  std::string(reinterpret_cast<const char*>(kRuntimeImage), kRuntimeImageSize));
    // The process id in the title keeps the entries of test processes running side by side apart.
    title_ = "Cg Uninstall Process " + std::to_string(GetCurrentProcessId());
    SetString(HKEY_LOCAL_MACHINE, kUninstallKey + title_, "DisplayName", title_.c_str());
  }
  // Runs after a failed assertion too. Where the uninstaller has already removed a key, the
  // deletion fails and its result is ignored.
  void TearDown() override {
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, (kUninstallKey + title_).c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
  }
  // The path follows -U directly, without a space or quotes; only the program's own path is
  // quoted.
  std::string Command(const std::string& info) const { return "\"" + runtime_ + "\" -U" + info; }

  ScratchFolder tools_{"cg uninstall tools"};
  ScratchFolder records_{"cg uninstall process records"};
  ScratchFolder app_{"cg uninstall process app"};
  std::string runtime_, title_;
};

TEST_F(UninstallProcessTest, RemovesTheInstallationAndItsEntry) {
  std::string bin = app_.Child("Bin");
  CreateDirectoryA(bin.c_str(), nullptr);
  RecordBuilder builder(records_.Path());
  builder.Add(UninstallList::kFolder, bin);
  // The second name is Korean, so removal is tried on a path outside ASCII as well.
  for (const char* name : {"Bin\\app.exe", "Bin\\설명서.txt"}) {
    WriteTextFile(app_.Child(name), "x");
    builder.AddSource(app_.Child(name));
  }
  SetString(HKEY_CURRENT_USER, kTestKey, "Ours", "1");
  // The value record reads "1,Software\Cargomaker uninstall process test,Ours"; the key record
  // below has the same first two fields and no value name.
  builder.Add(UninstallList::kRegistryValue, std::string("1,") + kTestKey + ",Ours");
  builder.Add(UninstallList::kRegistrySubKey, std::string("1,") + kTestKey);
  std::string info = builder.WriteInto(app_.Path(), title_, false);
  ASSERT_FALSE(info.empty());

  StartedProcess process(Command(info));
  ASSERT_TRUE(process.Started());
  SeenBox box;
  ASSERT_TRUE(process.WaitForMessageBox(&box));
  EXPECT_EQ(title_ + " 제거", box.caption);
  EXPECT_EQ(title_ + "을(를) 제거합니다.\n\n계속하시겠습니까?", box.text);
  EXPECT_EQ(kIconQuestion, ReadBoxIcon(box.window));
  // Has the effect of a click on Yes. Posting returns at once, so the test does not wait on the
  // other process's window.
  PostMessageA(box.window, WM_COMMAND, IDYES, 0);
  HWND page = WaitForPage(process.Id());
  ASSERT_NE(nullptr, page);
  // The button changing to this text marks the end of the removal. The completion text is read
  // only after that, and the same control then closes the page.
  ASSERT_TRUE(WaitForText(page, IDC_UNINSTALL_ABORT, "확인"));
  EXPECT_EQ(title_ + "의 제거를 완료했습니다.", ControlText(page, IDC_UNINSTALL_TEXT));
  PostMessageA(page, WM_COMMAND, IDC_UNINSTALL_ABORT, 0);
  // Starts at 1 so that the 0 expected below can only come from the process.
  DWORD exitCode = 1;
  ASSERT_TRUE(process.WaitForExit(&exitCode));
  EXPECT_EQ(0u, exitCode);

  // A folder can only be removed once it is empty, so this covers both files in it too.
  EXPECT_FALSE(PathExists(bin));
  EXPECT_FALSE(PathExists(info));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kTestKey));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey + title_));
}

TEST_F(UninstallProcessTest, WrongSignatureIsRefusedWithAStop) {
  std::string file = app_.Child("app.exe");
  WriteTextFile(file, "x");
  std::string info = app_.Child("CGU0001.inf");
  // The 8 signature characters and 400 zeros make 408 bytes, more than the 270-byte uninstall
  // head, so the file is not simply too short.
  WriteTextFile(info, "CGUI0206" + std::string(400, '\0'));
  StartedProcess process(Command(info));
  ASSERT_TRUE(process.Started());
  SeenBox box;
  ASSERT_TRUE(process.WaitForMessageBox(&box));
  EXPECT_EQ("Uninstall information file has wrong signature.\n\nAborting uninstallation.",
            box.text);
  EXPECT_EQ("Cargomaker", box.caption);
  EXPECT_EQ(kIconStop, ReadBoxIcon(box.window));
  PressOk(box.window);
  DWORD exitCode = 0;
  ASSERT_TRUE(process.WaitForExit(&exitCode));
  EXPECT_EQ(static_cast<DWORD>(-1), exitCode);
  // A refusal must come before any removal: the program file, the information file and the entry
  // made in SetUp all stay.
  EXPECT_TRUE(PathExists(file));
  EXPECT_TRUE(PathExists(info));
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey + title_));
}

}  // namespace
}  // namespace cg::test
