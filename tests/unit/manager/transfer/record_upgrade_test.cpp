// Upgrades of older values and records, case by case.
#include <gtest/gtest.h>

#include "manager/transfer/record_upgrade.h"

namespace cg {
namespace {

using transfer::UpgradeDriveWord;
using transfer::UpgradeOtherFileRecord;
using transfer::UpgradeRegistryRecord;

// One record or value as an older store holds it, and the text expected after the upgrade.
struct Case {
  std::string in, out;
};

// A backslash is added only where none follows the word, even at the end of the text. The match is
// exact and respects case. In the nested case the outer brace starts no whole word, so only the
// inner one is replaced.
TEST(DriveWordUpgrade, ReplacesEveryOldWordAndSuppliesTheBackslash) {
  const Case cases[] = {
      {"{WinDisk}Program Files", "{WinDrive}\\Program Files"},
      {"{WinDisk}\\Temp", "{WinDrive}\\Temp"},
      {"{WinDisk}", "{WinDrive}\\"},
      {"a,{WinDisk}x,{WinDisk}\\y", "a,{WinDrive}\\x,{WinDrive}\\y"},
      {"{windisk}x", "{windisk}x"},
      {"{WinDisk{WinDisk}}", "{WinDisk{WinDrive}\\}"},
      {"{WinDrive}\\x", "{WinDrive}\\x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UpgradeDriveWord(c.in), c.out) << c.in;
}

TEST(DriveWordUpgrade, ResultIsCutAt1559Characters) {
  std::string many;
  for (int i = 0; i < 200; ++i) many += "{WinDisk}";  // 1,800 characters
  std::string upgraded = UpgradeDriveWord(many);
  // The 200 words of 9 characters would grow to 2,200 at 11 each. The cut falls inside a word: 141
  // whole ones make 1,551 characters, and 8 more reach 1,559.
  ASSERT_EQ(upgraded.size(), 1559u);
  EXPECT_EQ(upgraded.substr(0, 11), "{WinDrive}\\");
}

// A seventh field that is missing or blank marks the old form: fields five and six change places
// and a 0 is added. A seventh field of 0 or 1 marks the current form, whose order stays; anything
// after it is dropped. Short records are filled with empty fields.
TEST(OtherFileUpgrade, SixFieldRecordsSwapSharedAndServerAndGainTheTypeLibraryField) {
  const Case cases[] = {
      {"a.dll,{WinDrive}\\Sys,1,2,1,0", "a.dll,{WinDrive}\\Sys,1,2,0,1,0"},
      {"a.dll,D,1,2,1,0,", "a.dll,D,1,2,0,1,0"},
      {"a.dll,D,1,2,1,0,  ", "a.dll,D,1,2,0,1,0"},
      {"a.dll,D,1,2,1,0,\t", "a.dll,D,1,2,0,1,0"},
      {"a.dll,D,1,2,1,0,1", "a.dll,D,1,2,1,0,1"},
      {"a.dll,D,1,2,1,0,0", "a.dll,D,1,2,1,0,0"},
      {"a.dll,D,1,2,1,0,1,tail,more", "a.dll,D,1,2,1,0,1"},
      {"a.dll,D,0", "a.dll,D,0,,,,0"},
      {"", ",,,,,,0"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpgradeOtherFileRecord(c.in), c.out) << c.in;
}

// The record has seven fields, so only the cut changes it.
TEST(OtherFileUpgrade, FieldsAreCutAt259Characters) {
  std::string path(300, 'p');
  EXPECT_EQ(UpgradeOtherFileRecord(path + ",D,1,2,0,1,1"), std::string(259, 'p') + ",D,1,2,0,1,1");
}

// The type is read as a number, so an empty one, x and 00 all count as zero, while 2x does not and
// stays as written. A name or value of blanks counts as not given. Everything after the sixth
// comma is the value, commas included.
TEST(RegistryUpgrade, TypeZeroBecomesStringWhenANameOrValueIsGiven) {
  const Case cases[] = {
      {"0,0,2,Software\\X,Name,0,Data", "0,0,2,Software\\X,Name,1,Data"},
      {"0,0,2,Software\\X,,0,", "0,0,2,Software\\X,,0,"},
      {"0,0,2,Software\\X,,0,Data", "0,0,2,Software\\X,,1,Data"},
      {"0,0,2,Software\\X,  ,0,\t", "0,0,2,Software\\X,  ,0,\t"},
      {"0,0,2,Software\\X,Name,,", "0,0,2,Software\\X,Name,1,"},
      {"0,0,2,Software\\X,Name,x,", "0,0,2,Software\\X,Name,1,"},
      {"0,0,2,Software\\X,Name,00,", "0,0,2,Software\\X,Name,1,"},
      {"0,0,2,Software\\X,Name,3,01 02", "0,0,2,Software\\X,Name,3,01 02"},
      {"0,0,2,Software\\X,Name,2x,5", "0,0,2,Software\\X,Name,2x,5"},
      {"0,0,2,K,N,1,C:\\a,b,,c", "0,0,2,K,N,1,C:\\a,b,,c"},
      {"0,0,2,K", "0,0,2,K,,,"},
      {"0,0,2,K,Name", "0,0,2,K,Name,1,"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpgradeRegistryRecord(c.in), c.out) << c.in;
}

TEST(RegistryUpgrade, ValueIsCutAt259Characters) {
  EXPECT_EQ(UpgradeRegistryRecord("0,0,2,K,N,1," + std::string(300, ',')),
            "0,0,2,K,N,1," + std::string(259, ','));
}

}  // namespace
}  // namespace cg
