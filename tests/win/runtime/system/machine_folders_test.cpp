/*
 * Fills FolderValues from the running machine and compares the result with what the registry and
 * Windows itself report. Two tests take the machine as it is; the other two replace
 * ProgramFilesDir and CommonFilesDir under HKLM through CurrentVersionValue, which writes the
 * saved values back when its block ends. A replacement must be in place before FillMachineFolders
 * is called, and writing it needs administrator rights.
 */
#include "runtime/system/machine_folders.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/file_system.h"
#include "platform/path_rules.h"

namespace cg {
namespace {

const char kCurrentVersionKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// The text comes back unexpanded, so a saved value with %names% in it can be written back as it
// was. A value that is missing, of another type or longer than the buffer gives "".
std::string ReadValue(HKEY root, const char* subkey, const char* name) {
  char data[MAX_PATH] = "";
  DWORD size = sizeof data;
  if (RegGetValueA(root, subkey, name, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, NULL,
                   data, &size) != ERROR_SUCCESS) {
    return "";
  }
  return data;
}

// Puts a value of HKLM's CurrentVersion key aside for one test (missing
// when value is null) and restores it afterwards.
class CurrentVersionValue {
 public:
  // The old text and type are read before the value is changed. Only the pointer to name is kept,
  // so the name must outlive the object, as a literal does.
  CurrentVersionValue(const char* name, const char* value) : name_(name) {
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCurrentVersionKey, 0, KEY_ALL_ACCESS, &key_);
    saved_ = ReadValue(HKEY_LOCAL_MACHINE, kCurrentVersionKey, name);
    RegQueryValueExA(key_, name, NULL, &savedType_, NULL, NULL);
    if (value) {
      RegSetValueExA(key_, name, 0, REG_SZ, (const BYTE*)value, lstrlenA(value) + 1);
    } else {
      RegDeleteValueA(key_, name);
    }
  }
  // The saved type goes back with the text, so an expandable string does not turn into a plain
  // one.
  ~CurrentVersionValue() {
    RegSetValueExA(key_, name_, 0, savedType_, (const BYTE*)saved_.c_str(), saved_.size() + 1);
    RegCloseKey(key_);
  }

 private:
  const char* name_;
  HKEY key_ = NULL;
  std::string saved_;
  DWORD savedType_ = REG_SZ;
};

// Windows paths ignore case, and the registry may spell a folder differently from the system
// calls.
bool SameFolder(const std::string& a, const char* b) { return CompareNoCase(a.c_str(), b) == 0; }

TEST(MachineFolders, ShellFoldersAreTheUsersFoldersAndExist) {
  const char* shellFoldersKey =
      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  FolderValues values = {};
  FillMachineFolders(&values);
  struct Case {
    const char* valueName;
    const char* folder;
  } cases[] = {{"Desktop", values.deskTop},
               {"Start Menu", values.startMenu},
               {"Programs", values.programMenu},
               {"Startup", values.startupMenu},
               {"SendTo", values.sendTo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.valueName);
    std::string expected = ReadValue(HKEY_CURRENT_USER, shellFoldersKey, c.valueName);
    // Without this stop, a missing registry value and an unfilled folder would both be "" and
    // compare as equal.
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(SameFolder(expected, c.folder)) << c.folder;
    EXPECT_TRUE(FolderExists(c.folder));
  }
  // Quick Launch is checked against the AppData value with a fixed path below it.
  std::string quickLaunch = ReadValue(HKEY_CURRENT_USER, shellFoldersKey, "AppData") +
                            "\\Microsoft\\Internet Explorer\\Quick Launch";
  EXPECT_TRUE(SameFolder(quickLaunch, values.quickLaunch)) << values.quickLaunch;
  EXPECT_TRUE(FolderExists(values.quickLaunch));
}

TEST(MachineFolders, WindowsFoldersAndDateHaveTheirForms) {
  FolderValues values = {};
  FillMachineFolders(&values);
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, sizeof windows);
  EXPECT_TRUE(SameFolder(windows, values.winDir));
  // The drive is the first two characters, such as "C:", without a backslash.
  EXPECT_EQ(std::string(windows, 2), values.winDrive);
  // Comparing texts instead of a condition makes a failure print "not below".
  EXPECT_STREQ("", PathBelowFolder(values.winSysDir, values.winDir) ? "" : "not below");
  EXPECT_TRUE(FolderExists(values.winSysDir));
  EXPECT_TRUE(SameFolder(ReadValue(HKEY_LOCAL_MACHINE, kCurrentVersionKey, "ProgramFilesDir"),
                         values.programFiles));
  SYSTEMTIME today;
  GetLocalTime(&today);
  char date[16];
  sprintf(date, "%04d-%02d-%02d", today.wYear, today.wMonth, today.wDay);
  EXPECT_STREQ(date, values.installDate);
}

// The two folders differ in how much is missing. Only the last level of the first is absent, so it
// is created; the second lacks two levels, so nothing is made, yet its path is still returned as
// configured.
TEST(MachineFolders, MissingProgramFilesIsCreatedOneLevel) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string folder = std::string(temp) + "cg_program_files";
  std::string deeper = folder + "\\missing\\level";
  // A folder left by an earlier run would hide that the call creates it.
  RemoveDirectoryA(folder.c_str());
  {
    CurrentVersionValue programFiles("ProgramFilesDir", folder.c_str());
    CurrentVersionValue commonFiles("CommonFilesDir", deeper.c_str());
    FolderValues values = {};
    FillMachineFolders(&values);
    EXPECT_EQ(folder, values.programFiles);
    EXPECT_TRUE(FolderExists(folder.c_str()));
    // Common Files is made one level only, like Program Files.
    EXPECT_EQ(deeper, values.commonFiles);
    EXPECT_FALSE(FolderExists(deeper.c_str()));
  }
  // RemoveDirectoryA succeeds only on an existing, empty folder, so this also shows that not even
  // "missing" was created inside.
  EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
}

TEST(MachineFolders, UnreadableValuesFallBackBelowTheWindowsDrive) {
  {
    // Null deletes the value, and the blanks below stand for a value without content; both lead to
    // the fallback. With drive "C:" the results are "C:\Program Files" and, built on that,
    // "C:\Program Files\Common Files".
    CurrentVersionValue programFiles("ProgramFilesDir", nullptr);
    CurrentVersionValue commonFiles("CommonFilesDir", "   ");
    FolderValues values = {};
    FillMachineFolders(&values);
    EXPECT_EQ(std::string(values.winDrive) + "\\Program Files", values.programFiles);
    EXPECT_EQ(std::string(values.programFiles) + "\\Common Files", values.commonFiles);
    EXPECT_TRUE(FolderExists(values.commonFiles));
  }
}

}  // namespace
}  // namespace cg
