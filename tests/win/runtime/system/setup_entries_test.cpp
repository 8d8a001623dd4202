/*
 * Writes the uninstall and run-once entries of a product under HKEY_LOCAL_MACHINE and checks the
 * exact command lines stored there, and then their removal. The title is the link between them: it
 * names a subkey of kUninstallKey and a value in kRunOnceKey. Both keys are shared with other
 * programs, so the fixture removes just the entries of kTitle before and after each test, and a
 * test that adds others deletes them itself. The tests need rights to write there.
 */
#include "runtime/system/setup_entries.h"

#include <stdio.h>
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/system/system_keys.h"

namespace cg {
namespace {

const char kTitle[] = "Cg 시험 제품";

// The three marker texts keep apart a missing key, a missing value and a value of another type, so
// a test can tell which part of an entry is gone.
std::string Stored(const std::string& subkey, const char* name) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return "<no key>";
  }
  char text[1024];
  DWORD size = sizeof text;
  DWORD type = 0;
  LONG result = RegQueryValueExA(key, name, NULL, &type, (BYTE*)text, &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return "<no value>";
  return type == REG_SZ ? std::string(text) : "<not a string>";
}

std::string TitleKey() { return std::string(kUninstallKey) + "\\" + kTitle; }

class SetupEntriesTest : public testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  // The uninstall entry is a whole key and is deleted as one; in the run-once key only the title's
  // value may go.
  static void Clean() {
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, TitleKey().c_str());
    SHDeleteValueA(HKEY_LOCAL_MACHINE, kRunOnceKey, kTitle);
  }
};

TEST_F(SetupEntriesTest, TheUninstallEntryStartsTheCopyWithItsInformation) {
  ASSERT_EQ(1, WriteUninstallEntry(kTitle, "Cg 시험 제거", "C:\\windows\\CGinst27.exe",
                                   "C:\\Program Files\\App\\CGU1A.inf"));
  EXPECT_EQ("Cg 시험 제거", Stored(TitleKey(), "DisplayName"));
  // The program is quoted because its path may contain blanks. The information file follows -U
  // directly, with neither a blank nor quotes.
  EXPECT_EQ("\"C:\\windows\\CGinst27.exe\" -UC:\\Program Files\\App\\CGU1A.inf",
            Stored(TitleKey(), "UninstallString"));
}

TEST_F(SetupEntriesTest, TheRunOnceEntryFinishesAfterTheRestart) {
  ASSERT_EQ(1, WriteRunOnceEntry(kTitle, "C:\\windows\\CGinst27.exe", "C:\\temp\\_cg12.tmp"));
  // Here the switch is -i, again joined to its path.
  EXPECT_EQ("\"C:\\windows\\CGinst27.exe\" -iC:\\temp\\_cg12.tmp", Stored(kRunOnceKey, kTitle));
}

TEST_F(SetupEntriesTest, ASecondInstallationRemovesTheFirstOnesEntries) {
  ASSERT_EQ(1, WriteUninstallEntry(kTitle, "old", "C:\\a.exe", "C:\\a.inf"));
  ASSERT_EQ(1, WriteRunOnceEntry(kTitle, "C:\\a.exe", "C:\\a.tmp"));
  // A neighbour of the same key stays.
  ASSERT_EQ(1, WriteRunOnceEntry("Cg neighbour", "C:\\b.exe", "C:\\b.tmp"));
  RemoveEarlierEntries(kTitle);
  EXPECT_EQ("<no key>", Stored(TitleKey(), "DisplayName"));
  EXPECT_EQ("<no value>", Stored(kRunOnceKey, kTitle));
  EXPECT_EQ("\"C:\\b.exe\" -iC:\\b.tmp", Stored(kRunOnceKey, "Cg neighbour"));
  SHDeleteValueA(HKEY_LOCAL_MACHINE, kRunOnceKey, "Cg neighbour");
}

// With an empty title the entry's path would be kUninstallKey itself and the value's name that of
// the default value, so a removal could hit the entries of other programs.
TEST_F(SetupEntriesTest, ABlankTitleTouchesNeitherKey) {
  HKEY key;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_LOCAL_MACHINE, TitleKey().c_str(), &key));
  RegCloseKey(key);
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyA(HKEY_LOCAL_MACHINE, kRunOnceKey, &key));
  // The empty name is the key's default value, and 8 counts "unnamed" with its closing zero.
  RegSetValueExA(key, "", 0, REG_SZ, (const BYTE*)"unnamed", 8);
  RegCloseKey(key);
  RemoveEarlierEntries("");
  RemoveEarlierEntries("  ");
  EXPECT_EQ("<no value>", Stored(TitleKey(), "DisplayName"));  // still there, empty
  EXPECT_EQ("unnamed", Stored(kRunOnceKey, ""));
  // The default value must be gone before the write is tried, or the last check could not show
  // that nothing was stored.
  SHDeleteValueA(HKEY_LOCAL_MACHINE, kRunOnceKey, "");
  EXPECT_EQ(0, WriteUninstallEntry("", "name", "C:\\a.exe", "C:\\a.inf"));
  EXPECT_EQ("<no value>", Stored(kUninstallKey, "DisplayName"));
  EXPECT_EQ(0, WriteRunOnceEntry("", "C:\\a.exe", "C:\\a.tmp"));
  EXPECT_EQ("<no value>", Stored(kRunOnceKey, ""));
}

// The path has 258 + 1 + 255 + 1 + 255 = 770 characters. With the quoted program, the blank and
// -i, 28 more, the command would have 798. That still fits the buffer in Stored, so an entry would
// be seen if one had been written.
TEST_F(SetupEntriesTest, ACommandThatDoesNotFitIsNotStoredCut) {
  std::string folder = "C:\\" + std::string(255, 'f');
  std::string path = folder + "\\" + std::string(255, 'g') + "\\" + std::string(255, 'h');
  EXPECT_EQ(0, WriteRunOnceEntry(kTitle, "C:\\windows\\CGinst27.exe", path.c_str()));
  EXPECT_EQ("<no value>", Stored(kRunOnceKey, kTitle));
}

}  // namespace
}  // namespace cg
