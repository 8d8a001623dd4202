/*
 * Installs single registry records below a test key in HKEY_CURRENT_USER, then reads the raw type
 * and bytes back and compares the changes noted for the uninstaller. The fixture's Install parses
 * the record and hands it on with the folder words in values_ and the log of changes_. SetUp
 * creates the base key before each test, which decides what counts as a new key level in the
 * notes. Tests that loop over cases start again with a fresh key or change list where an earlier
 * case would affect the result.
 */
#include "runtime/system/registry_item.h"

#include <stdio.h>
#include <windows.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win/runtime/system/change_list.h"

namespace cg {
namespace {

const char kBase[] = "Software\\CgSystemTest";

struct StoredValue {
  bool found;
  DWORD type;
  std::vector<unsigned char> data;
};

// A missing key, a missing value and data over 512 bytes all give found as false. The type and
// bytes are kept as stored, with no conversion, so closing zeros are part of the data.
StoredValue ReadStored(const std::string& subkey, const char* name) {
  StoredValue stored = {false, 0, {}};
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return stored;
  }
  unsigned char data[512];
  DWORD size = sizeof data;
  if (RegQueryValueExA(key, name, NULL, &stored.type, data, &size) == ERROR_SUCCESS) {
    stored.found = true;
    stored.data.assign(data, data + size);
  }
  RegCloseKey(key);
  return stored;
}

bool KeyPresent(HKEY root, const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// The size is passed because the data may contain zeros and a string's closing zero counts:
// "C:\bin" has six characters and is stored as 7 bytes.
std::vector<unsigned char> Bytes(const char* text, size_t size) {
  return std::vector<unsigned char>(text, text + size);
}

// Every test starts with an existing empty base key below HKCU and removes
// it with everything below it afterwards.
class RegistryItemTest : public testing::Test {
 protected:
  void SetUp() override {
    // Values left by an aborted run would otherwise be taken for existing ones.
    SHDeleteKeyA(HKEY_CURRENT_USER, kBase);
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, kBase, &key));
    RegCloseKey(key);
    // A drive root already ends in a backslash, so "{InstallDir}\bin" has to become "C:\bin" with
    // a single one.
    strcpy(values_.installDir, "C:\\");
    strcpy(values_.winDir, "C:\\windows");
  }
  void TearDown() override { SHDeleteKeyA(HKEY_CURRENT_USER, kBase); }

  // Record fields are keep existing, keep at uninstall, root, subkey, name, type and value. The
  // result is 1 on success and 0 when the record is refused or fails.
  int Install(const std::string& record) {
    RegistryRecord item;
    ParseRegistryRecord(record.c_str(), &item);
    return InstallRegistryItem(item, values_, changes_.Log());
  }
  void SetString(const std::string& subkey, const char* name, const char* text) {
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, subkey.c_str(), &key));
    RegSetValueExA(key, name, 0, REG_SZ, (const BYTE*)text, strlen(text) + 1);
    RegCloseKey(key);
  }

  FolderValues values_ = {};
  ChangeList changes_;
};

// All cases write the same value in turn; with keep existing at 0 each replaces the one before,
// even when the type changes.
TEST_F(RegistryItemTest, ValuesAreStoredInTheirTypes) {
  // Numbers may be hexadecimal, decimal or negative and may have blanks around them; -1 and
  // 4294967295 are the same four ff bytes. An empty text is valid for a string, which then holds
  // just its closing zero, and for binary data, which then has no bytes.
  struct Case {
    const char* typeAndValue;
    DWORD type;
    std::vector<unsigned char> data;
  } cases[] = {
      {"1,{InstallDir}\\bin", REG_SZ, Bytes("C:\\bin", 7)},
      {"1,{{}WinDir{}}, kept", REG_SZ, Bytes("{WinDir}, kept", 15)},
      {"1,", REG_SZ, Bytes("", 1)},
      {"2,0x10", REG_DWORD, Bytes("\x10\0\0\0", 4)},
      {"2,16", REG_DWORD, Bytes("\x10\0\0\0", 4)},
      {"2,-1", REG_DWORD, Bytes("\xff\xff\xff\xff", 4)},
      {"2, 4294967295 ", REG_DWORD, Bytes("\xff\xff\xff\xff", 4)},
      {"3,01,ff;7f 00", REG_BINARY, Bytes("\x01\xff\x7f\x00", 4)},
      {"3,", REG_BINARY, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeAndValue);
    ASSERT_EQ(1, Install(std::string("0,0,1,") + kBase + ",Value," + c.typeAndValue));
    StoredValue stored = ReadStored(kBase, "Value");
    ASSERT_TRUE(stored.found);
    EXPECT_EQ(c.type, stored.type);
    EXPECT_EQ(c.data, stored.data);
  }
}

TEST_F(RegistryItemTest, TextsThatAreNoNumbersAreRefusedAndNothingIsStored) {
  // An empty number is refused, unlike an empty string or byte list. 99999999999 is above the
  // DWORD limit of 4294967295, and one bad byte, "zz", refuses the list although "01" before it is
  // good.
  const char* cases[] = {"2,abc", "2,", "2,99999999999", "3,01,zz"};
  for (const char* typeAndValue : cases) {
    SCOPED_TRACE(typeAndValue);
    EXPECT_EQ(0, Install(std::string("0,0,1,") + kBase + ",Value," + typeAndValue));
    EXPECT_FALSE(ReadStored(kBase, "Value").found);
  }
}

TEST_F(RegistryItemTest, OnlyTheFirstNewLevelIsNotedForTheUninstaller) {
  std::string subkey = std::string(kBase) + "\\One\\Two\\Three";
  ASSERT_EQ(1, Install("0,0,1," + subkey + ",Name,1,text"));
  EXPECT_TRUE(KeyPresent(HKEY_CURRENT_USER, subkey));
  // "One" covers the levels below it, so Two and Three need no notes of their own. The value is
  // noted with its full key path.
  std::vector<NotedChange> expected = {
      {UninstallList::kRegistrySubKey, std::string("1,") + kBase + "\\One"},
      {UninstallList::kRegistryValue, "1," + subkey + ",Name"}};
  EXPECT_EQ(expected, changes_.Changes());
}

// An empty name means the key's default value, which is why the note ends in a comma.
TEST_F(RegistryItemTest, AnExistingKeyNotesNoSubkey) {
  ASSERT_EQ(1, Install(std::string("0,0,1,") + kBase + ",,1,default"));
  std::vector<NotedChange> expected = {
      {UninstallList::kRegistryValue, std::string("1,") + kBase + ","}};
  EXPECT_EQ(expected, changes_.Changes());
  EXPECT_EQ(Bytes("default", 8), ReadStored(kBase, "").data);
}

// With type 0 the name and value fields are ignored, and the note is for the key alone.
TEST_F(RegistryItemTest, KeyOnlyItemsMakeTheKeyAndNoValue) {
  std::string subkey = std::string(kBase) + "\\Empty";
  ASSERT_EQ(1, Install("0,0,1," + subkey + ",Name,0,ignored"));
  EXPECT_TRUE(KeyPresent(HKEY_CURRENT_USER, subkey));
  EXPECT_FALSE(ReadStored(subkey, "Name").found);
  std::vector<NotedChange> expected = {{UninstallList::kRegistrySubKey, "1," + subkey}};
  EXPECT_EQ(expected, changes_.Changes());
}

// Both the key and the value are new here, so either would be noted if the second field were 0.
TEST_F(RegistryItemTest, KeptAtUninstallNotesNothing) {
  ASSERT_EQ(1, Install(std::string("0,1,1,") + kBase + "\\New,Name,2,5"));
  EXPECT_TRUE(ReadStored(std::string(kBase) + "\\New", "Name").found);
  EXPECT_TRUE(changes_.Changes().empty());
}

// A value that is kept gets the same note as one that is written. The empty name is tried as well,
// since a default value can be absent while its key exists.
TEST_F(RegistryItemTest, KeepExistingLeavesPresentValuesAndStillNotesThem) {
  struct Case {
    const char* name;
    bool present;
    const char* expected;
  } cases[] = {
      {"Named", true, "old"}, {"Named", false, "new"}, {"", true, "old"}, {"", false, "new"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("name '") + c.name + (c.present ? "' present" : "' missing"));
    // Clears the value of the case before. SetString then creates the base key again ahead of the
    // install, so the expected notes hold no subkey.
    SHDeleteKeyA(HKEY_CURRENT_USER, kBase);
    // Another value beside it, so that an enumeration has more than one.
    SetString(kBase, "Other", "x");
    if (c.present) SetString(kBase, c.name, "old");
    changes_ = ChangeList();
    ASSERT_EQ(1, Install(std::string("1,0,1,") + kBase + "," + c.name + ",1,new"));
    StoredValue stored = ReadStored(kBase, c.name);
    // The last byte is the closing zero and is left out of the comparison.
    EXPECT_EQ(std::string(c.expected), std::string(stored.data.begin(), stored.data.end() - 1));
    std::vector<NotedChange> expected = {
        {UninstallList::kRegistryValue, std::string("1,") + kBase + "," + c.name}};
    EXPECT_EQ(expected, changes_.Changes());
  }
}

// Covers a number outside the known roots, an empty field and a text that is no number; none of
// them may fall back to HKEY_CURRENT_USER.
TEST_F(RegistryItemTest, AnUnknownRootChangesNothing) {
  const char* roots[] = {"4", "", "x"};
  for (const char* root : roots) {
    SCOPED_TRACE(root);
    EXPECT_EQ(0, Install(std::string("0,0,") + root + "," + kBase + "\\Not,Name,1,text"));
    EXPECT_FALSE(KeyPresent(HKEY_CURRENT_USER, std::string(kBase) + "\\Not"));
  }
  EXPECT_TRUE(changes_.Changes().empty());
}

TEST_F(RegistryItemTest, AKeyThatCannotBeCreatedFails) {
  // A key name has at most 255 characters.
  std::string subkey(259, 'k');
  EXPECT_EQ(0, Install("0,0,1," + subkey + ",Name,1,text"));
  EXPECT_FALSE(KeyPresent(HKEY_CURRENT_USER, subkey));
  // This key would lie outside kBase, where TearDown does not reach.
  SHDeleteKeyA(HKEY_CURRENT_USER, subkey.c_str());
}

}  // namespace
}  // namespace cg
