// The package's shortcuts, registry values and INI values made by the step,
// read back with the system's own functions, and what the uninstall record
// then holds for them.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/session/install_session.h"
#include "tests/win/runtime/system/step_fixture.h"

namespace cg {
namespace {

using Strings = std::vector<std::string>;

// The records are given under numbered names, the step runs once over all of them, and the links
// are then loaded from disk and compared field by field before the uninstall entries are checked.
TEST_F(StepTest, ShortcutsAreSavedWithTheirFieldsAndTheirFoldersNoted) {
  PlaceProgram(install_ + "\\app.exe");
  PlaceProgram(install_ + "\\tool.exe");
  std::string desk = root_ + "\\Desk";
  // {DeskTop} is pointed below root_ before the step runs, so no link lands on the user's real
  // desktop.
  strcpy(Session().folders.deskTop, desk.c_str());
  // "{{}" stands for "{" and "{}}" for "}", so "{{}InstallDir{}}" comes out as the plain text
  // "{InstallDir}", while the word after the comma is expanded. The arguments are the last field
  // and may therefore hold a comma.
  Info("Shortcut", "Shortcut1",
       "앱 실행,{InstallDir}\\app.exe,{ProgramMenu}\\Cg Maker\\,{InstallDir},"
       "{InstallDir}\\app.exe,/open {{}InstallDir{}}, {InstallDir}\\data");
  Info("Shortcut", "Shortcut2",
       " Tools\\ ,{InstallDir}\\tool.exe,{ProgramMenu}\\Cg Maker\\Tools,{InstallDir}\\bin,,");
  Info("Shortcut", "Shortcut3", "Desk,{InstallDir}\\app.exe,{DeskTop},,,-x");
  // The list ends at the first number that is missing.
  Info("Shortcut", "Shortcut5", "Late,{InstallDir}\\app.exe,{DeskTop},,,");
  RunStep();
  EXPECT_TRUE(boxes_.empty());

  // Kept in the order of the records, because the Shortcut entries are compared in this order
  // further down.
  const struct {
    std::string file, target, arguments, workingFolder, iconFile;
  } links[] = {
      {programs_ + "\\Cg Maker\\앱 실행.LNK", install_ + "\\app.exe",
       "/open {InstallDir}, " + install_ + "\\data", install_, install_ + "\\app.exe"},
      {programs_ + "\\Cg Maker\\Tools\\Tools.LNK", install_ + "\\tool.exe", "", install_ + "\\bin",
       ""},
      {desk + "\\Desk.LNK", install_ + "\\app.exe", "-x", "", ""},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.file);
    ShellLink loaded = ReadShellLink(link.file);
    ASSERT_TRUE(loaded.loaded);
    EXPECT_EQ(link.target, loaded.target);
    EXPECT_EQ(link.arguments, loaded.arguments);
    EXPECT_EQ(link.workingFolder, loaded.workingFolder);
    EXPECT_EQ(link.iconFile, loaded.iconFile);
    // The index is compared only for links that name an icon file.
    if (!link.iconFile.empty()) {
      EXPECT_EQ(0, loaded.iconIndex);
    }
  }
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((desk + "\\Late.LNK").c_str()));
  EXPECT_EQ((Strings{links[0].file, links[1].file, links[2].file}), Entries("Shortcut"));
  // The group is noted once although two shortcuts lie in it; the Programs
  // menu itself and the desktop never.
  EXPECT_EQ((Strings{programs_ + "\\Cg Maker", programs_ + "\\Cg Maker\\Tools"}),
            Entries("ShellFolder"));
}

// Record fields are keep existing, keep at uninstall, root, subkey, name, type and value. Root 1
// is HKEY_CURRENT_USER; type 0 makes the key only, 1 stores a string, 2 a DWORD and 3 binary data.
TEST_F(StepTest, RegistryValuesAreStoredByTheirTypes) {
  HKEY base;
  // The base key must exist before the step. Otherwise it would itself be the first new level, and
  // would be noted in place of "\A" and "\Bare".
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, kTestKey, &base));
  // The size 4 is the three letters of "old" and the closing zero.
  RegSetValueExA(base, "Kept", 0, REG_SZ, reinterpret_cast<const BYTE*>("old"), 4);
  RegCloseKey(base);
  const std::string deep = std::string(kTestKey) + "\\A\\B\\C";
  // The two records with an empty name both aim at the key's default value with keep existing set:
  // the first finds none and writes, the second finds "first default" and leaves it. The byte list
  // may be separated by commas, semicolons or blanks.
  const char* records[] = {
      "0,0,1,Software\\Cg System Changes Test\\A\\B\\C,Path,1,{InstallDir}\\bin",
      "0,0,1,Software\\Cg System Changes Test\\A\\B\\C,Hex,2,0x10",
      "0,0,1,Software\\Cg System Changes Test\\A\\B\\C,Decimal,2,16",
      "0,0,1,Software\\Cg System Changes Test\\A\\B\\C,Minus,2,-1",
      "0,0,1,Software\\Cg System Changes Test\\A\\B\\C,Bytes,3,01,ff;7f 00",
      "1,0,1,Software\\Cg System Changes Test,Kept,1,new",
      "1,0,1,Software\\Cg System Changes Test,,1,first default",
      "1,0,1,Software\\Cg System Changes Test,,1,second default",
      "0,1,1,Software\\Cg System Changes Test\\Stays,Name,1,x",
      "0,0,1,Software\\Cg System Changes Test\\Bare,,0,",
  };
  // Counting up from 1 without a gap matters, as a list ends at the first missing number.
  int number = 0;
  for (const char* record : records)
    Info("Registry", ("Registry" + std::to_string(++number)).c_str(), record);
  RunStep();
  EXPECT_TRUE(boxes_.empty());

  // The raw bytes are compared, so each length is given outright where zeros occur. A DWORD has
  // its low byte first: 0x10 and 16 both become 10 00 00 00, and -1 becomes ff ff ff ff. Strings
  // include their closing zero.
  const struct {
    std::string subkey;
    const char* name;
    DWORD type;
    std::string bytes;
  } stored[] = {
      {deep, "Path", REG_SZ, install_ + "\\bin" + std::string(1, '\0')},
      {deep, "Hex", REG_DWORD, std::string("\x10\0\0\0", 4)},
      {deep, "Decimal", REG_DWORD, std::string("\x10\0\0\0", 4)},
      {deep, "Minus", REG_DWORD, std::string("\xff\xff\xff\xff", 4)},
      {deep, "Bytes", REG_BINARY, std::string("\x01\xff\x7f\x00", 4)},
      {kTestKey, "Kept", REG_SZ, std::string("old\0", 4)},
      {kTestKey, "", REG_SZ, std::string("first default\0", 14)},
      {std::string(kTestKey) + "\\Stays", "Name", REG_SZ, std::string("x\0", 2)},
  };
  for (const auto& value : stored) {
    SCOPED_TRACE(value.subkey + " " + value.name);
    std::string bytes;
    EXPECT_EQ(value.type, RegistryBytes(HKEY_CURRENT_USER, value.subkey, value.name, &bytes));
    EXPECT_EQ(value.bytes, bytes);
  }
  // A key-only record leaves no value to read, so opening the key is the proof that it was made.
  HKEY bare;
  ASSERT_EQ(ERROR_SUCCESS,
            RegOpenKeyA(HKEY_CURRENT_USER, (std::string(kTestKey) + "\\Bare").c_str(), &bare));
  RegCloseKey(bare);

  // Only the first new level of a new key, nothing for what is kept at
  // uninstallation; a kept value is noted although it was not written.
  EXPECT_EQ(
      (Strings{"1," + std::string(kTestKey) + "\\A", "1," + std::string(kTestKey) + "\\Bare"}),
      Entries("RegistrySubKey"));
  // Entries follow the records and are not merged: the default value appears twice because two
  // records name it. "Stays" is absent, being kept at uninstall, and "Bare" has no value to note.
  EXPECT_EQ((Strings{"1," + deep + ",Path", "1," + deep + ",Hex", "1," + deep + ",Decimal",
                     "1," + deep + ",Minus", "1," + deep + ",Bytes",
                     "1," + std::string(kTestKey) + ",Kept", "1," + std::string(kTestKey) + ",",
                     "1," + std::string(kTestKey) + ","}),
            Entries("RegistryValue"));
}

TEST_F(StepTest, ARecordWithAFieldTooLongIsRefusedRatherThanCut) {
  // Cut to 259 characters, the key would be another key.
  Info("Registry", "Registry1",
       "0,0,1,Software\\Cg System Changes Test\\" + std::string(300, 'k') + ",Name,1,x");
  RunStep();
  ASSERT_EQ(1u, boxes_.size());
  EXPECT_EQ("레지스트리 항목을 설치하는 중 오류가 발생했습니다.", boxes_[0].text);
  HKEY key;
  // Creating any key below kTestKey would have created kTestKey too, so its absence shows that the
  // record made no key at all, not even a shortened one.
  EXPECT_NE(ERROR_SUCCESS, RegOpenKeyA(HKEY_CURRENT_USER, kTestKey, &key));
  EXPECT_TRUE(Entries("RegistrySubKey").empty());
  EXPECT_TRUE(Entries("RegistryValue").empty());
}

// Covers four situations in one run: a new file in a new folder, a blank value that is filled, a
// present value that is kept, and win.ini.
TEST_F(StepTest, IniValuesAreWrittenAndOnlyNewFilesNotedForRemoval) {
  const std::string existing = install_ + "\\old.ini";
  // Writing a value creates the file, so old.ini exists before the step and must not be noted for
  // removal.
  WritePrivateProfileStringA("Main", "Blank", "", existing.c_str());
  WritePrivateProfileStringA("Main", "Kept", "old", existing.c_str());
  // Three nulls make Windows flush its cached copy of the file to disk.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, existing.c_str());
  const char kWinIniSection[] = "Cg System Changes Test";
  Info("Ini", "Ini1", "0,0,{InstallDir}\\conf\\app.ini,Main,Home,{InstallDir}");
  Info("Ini", "Ini2", "1,0,{InstallDir}\\old.ini,Main,Blank,filled");
  Info("Ini", "Ini3", "1,0,{InstallDir}\\old.ini,Main,Kept,new");
  Info("Ini", "Ini4", std::string("0,0,{WinIni},") + kWinIniSection + ",Date,{InstallDate}");
  RunStep();
  // win.ini belongs to the machine, so the value is fetched and the section deleted before the
  // checks start.
  char winIni[64] = "";
  GetProfileStringA(kWinIniSection, "Date", "<missing>", winIni, sizeof winIni);
  WriteProfileStringA(kWinIniSection, nullptr, nullptr);
  EXPECT_TRUE(boxes_.empty());

  const std::string created = install_ + "\\conf\\app.ini";
  EXPECT_EQ(install_, ProfileText(created, "Main", "Home"));
  EXPECT_EQ("filled", ProfileText(existing, "Main", "Blank"));
  EXPECT_EQ("old", ProfileText(existing, "Main", "Kept"));
  // {InstallDate} must come out as the very text the session holds for it.
  EXPECT_STREQ(Session().folders.installDate, winIni);
  EXPECT_EQ(Strings{install_ + "\\conf"}, Entries("Folder"));
  EXPECT_EQ(Strings{created + ",0"}, Entries("IniFile"));
  // "Kept" is noted although its old value stayed. The win.ini entry begins with a comma because
  // its file part is empty.
  EXPECT_EQ((Strings{created + ",Main,Home", existing + ",Main,Blank", existing + ",Main,Kept",
                     std::string(",") + kWinIniSection + ",Date"}),
            Entries("IniKey"));
}

}  // namespace
}  // namespace cg
