/*
 * Checks the numbered lists an installation leaves for its uninstaller and the text of their
 * entries. AddEntryNumber and NextEntryNumber work on the same counters, one counting up while
 * entries are written, the other down while they are read, so that the newest is undone first. The
 * Format and Parse functions form pairs around comma-separated text, and they must agree on which
 * field may contain commas itself. Text that does not fit or lacks a field is refused.
 */
#include "runtime/rules/uninstall_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

TEST(UninstallLists, SectionsAndCountKeys) {
  struct Names {
    UninstallList list;
    const char* section;
    const char* countKey;
    unsigned entrySize;
  };
  // Ties each list to its section, count key and entry size. The sizes leave room for full fields:
  // a MiscFile entry is a path of 259 characters, ten characters of numbers and a terminator, 270
  // in all.
  const Names names[] = {
      {UninstallList::kFolder, "Folder", "FolderCount", 260},
      {UninstallList::kSourceFile, "SourceFile", "SourceFileCount", 260},
      {UninstallList::kMiscFile, "MiscFile", "MiscFileCount", 270},
      {UninstallList::kShellFolder, "ShellFolder", "ShellFolderCount", 260},
      {UninstallList::kShortcut, "Shortcut", "ShortcutCount", 260},
      {UninstallList::kRegistrySubKey, "RegistrySubKey", "RegistrySubKeyCount", 530},
      {UninstallList::kRegistryValue, "RegistryValue", "RegistryValueCount", 790},
      {UninstallList::kIniFile, "IniFile", "IniFileCount", 260},
      {UninstallList::kIniKey, "IniKey", "IniKeyCount", 790},
  };
  for (const Names& n : names) {
    EXPECT_STREQ(UninstallSectionName(n.list), n.section);
    EXPECT_STREQ(UninstallCountKey(n.list), n.countKey);
    EXPECT_EQ(UninstallEntrySize(n.list), n.entrySize);
  }
}

TEST(UninstallLists, EntriesComeBackNewestFirst) {
  UninstallCounts counts = {};
  counts.remaining[static_cast<int>(UninstallList::kFolder)] = 3;
  std::vector<int> numbers;
  // Numbers start at 1, which leaves 0 free to say that the list is used up. Each call lowers the
  // counter, so the loop also empties the list.
  for (int n; (n = NextEntryNumber(&counts, UninstallList::kFolder)) != 0;) numbers.push_back(n);
  EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(NextEntryNumber(&counts, UninstallList::kFolder), 0);
  // The other lists are untouched and a negative count reads as empty.
  EXPECT_EQ(NextEntryNumber(&counts, UninstallList::kShortcut), 0);
  counts.remaining[static_cast<int>(UninstallList::kIniKey)] = -4;
  EXPECT_EQ(NextEntryNumber(&counts, UninstallList::kIniKey), 0);
}

TEST(UninstallLists, EntriesWrittenAreReadBackInReverse) {
  UninstallCounts counts = {};
  std::vector<int> written;
  for (int i = 0; i < 4; ++i) written.push_back(AddEntryNumber(&counts, UninstallList::kShortcut));
  AddEntryNumber(&counts, UninstallList::kIniKey);
  EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4}));
  // Four shortcuts and one INI key. Reading the shortcuts back uses up their counter, which is why
  // the total below is down to 1.
  EXPECT_EQ(TotalEntries(counts), 5);
  std::vector<int> read;
  for (int n; (n = NextEntryNumber(&counts, UninstallList::kShortcut)) != 0;) read.push_back(n);
  EXPECT_EQ(read, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(TotalEntries(counts), 1);
}

TEST(UninstallLists, DamagedNegativeCountsCountNothing) {
  UninstallCounts counts = {};
  counts.remaining[static_cast<int>(UninstallList::kFolder)] = -3;
  counts.remaining[static_cast<int>(UninstallList::kMiscFile)] = 2;
  // The -3 counts as 0 and does not eat into the other list: the total is 2, not -1. Adding to the
  // damaged list likewise starts at 1 and not at -2.
  EXPECT_EQ(TotalEntries(counts), 2);
  EXPECT_EQ(AddEntryNumber(&counts, UninstallList::kFolder), 1);
}

struct MiscCase {
  MiscFileEntry entry;
  const char* text;
};
CG_RULES_CASE_LABEL(MiscCase, c.text)

class MiscFileEntryTest : public ::testing::TestWithParam<MiscCase> {};

TEST_P(MiscFileEntryTest, FormatsAndReadsBack) {
  const MiscCase& c = GetParam();
  char text[kMiscFileEntrySize];
  ASSERT_TRUE(FormatMiscFileEntry(c.entry, text, sizeof text));
  EXPECT_STREQ(text, c.text);
  MiscFileEntry back;
  // Parses the text just formatted, so writer and reader have to agree on the order of the
  // numbers.
  ASSERT_TRUE(ParseMiscFileEntry(text, &back));
  EXPECT_STREQ(back.path, c.entry.path);
  EXPECT_EQ(back.uninstallCode, c.entry.uninstallCode);
  EXPECT_EQ(back.shared, c.entry.shared);
  EXPECT_EQ(back.serverRegistered, c.entry.serverRegistered);
  EXPECT_EQ(back.typeLibraryRegistered, c.entry.typeLibraryRegistered);
  EXPECT_EQ(back.replacedExisting, c.entry.replacedExisting);
}

// The path comes first and may contain commas, so the five numbers have to be found from the
// right. In the last row a search from the left would end the path at "C:\Data".
INSTANTIATE_TEST_SUITE_P(Cases, MiscFileEntryTest,
                         ::testing::Values(MiscCase{{"C:\\WINDOWS\\SYSTEM\\a.dll", 1, 1, 1, 0, 1},
                                                    "C:\\WINDOWS\\SYSTEM\\a.dll,1,1,1,0,1"},
                                           MiscCase{{"C:\\x", 2, 0, 0, 1, 0}, "C:\\x,2,0,0,1,0"},
                                           MiscCase{{"C:\\Data, Old\\a,b.dat", 0, 0, 0, 0, 0},
                                                    "C:\\Data, Old\\a,b.dat,0,0,0,0,0"}));

TEST(MiscFileEntry, LongestPathFits) {
  MiscFileEntry e = {};
  // 3 + 256 gives 259 characters, the longest path that fits a buffer of 260 with its terminator.
  std::string path = "C:\\" + std::string(256, 'p');
  CopyBounded(e.path, sizeof e.path, path.c_str());
  e.uninstallCode = 2;
  char text[kMiscFileEntrySize];
  ASSERT_TRUE(FormatMiscFileEntry(e, text, sizeof text));
  EXPECT_EQ(std::string(text), path + ",2,0,0,0,0");
  MiscFileEntry back;
  ASSERT_TRUE(ParseMiscFileEntry(text, &back));
  EXPECT_EQ(std::string(back.path), path);
}

TEST(MiscFileEntry, TooSmallBufferIsRefusedNotCut) {
  MiscFileEntry e = {"C:\\a.dll", 1, 0, 0, 0, 0};
  // Too small even for the path, which has 8 characters and a terminator. The text must end up
  // empty, since a cut entry would name another file.
  char text[8];
  EXPECT_FALSE(FormatMiscFileEntry(e, text, sizeof text));
  EXPECT_STREQ(text, "");
}

TEST(MiscFileEntry, EntryWithoutItsNumbersIsRefused) {
  MiscFileEntry back;
  // Only two of the five numbers are there.
  EXPECT_FALSE(ParseMiscFileEntry("C:\\a.dll,1,0", &back));
  EXPECT_FALSE(ParseMiscFileEntry("", &back));
}

TEST(RegistrySubKeyEntry, RoundTrip) {
  char text[kRegistrySubKeyEntrySize];
  ASSERT_TRUE(FormatRegistrySubKeyEntry(2, "SOFTWARE\\Star", text, sizeof text));
  EXPECT_STREQ(text, "2,SOFTWARE\\Star");
  RegistrySubKeyEntry e;
  ASSERT_TRUE(ParseRegistrySubKeyEntry(text, &e));
  EXPECT_EQ(e.rootCode, 2);
  EXPECT_STREQ(e.subkey, "SOFTWARE\\Star");
  // An unknown root code does not fail the parse but comes back as -1, so a caller has to check
  // rootCode as well as the result.
  ASSERT_TRUE(ParseRegistrySubKeyEntry("7,SOFTWARE", &e));
  EXPECT_EQ(e.rootCode, -1);
  EXPECT_FALSE(ParseRegistrySubKeyEntry("2", &e));
}

TEST(RegistryValueEntry, ValueNameKeepsItsCommas) {
  char text[kThreeFieldEntrySize];
  // The root goes in as text and comes back as a number. Only the first two commas separate
  // fields; the rest belongs to the value name.
  ASSERT_TRUE(FormatRegistryValueEntry("1", "Software\\Star", "Last,Used", text, sizeof text));
  EXPECT_STREQ(text, "1,Software\\Star,Last,Used");
  RegistryValueEntry e;
  ASSERT_TRUE(ParseRegistryValueEntry(text, &e));
  EXPECT_EQ(e.rootCode, 1);
  EXPECT_STREQ(e.subkey, "Software\\Star");
  EXPECT_STREQ(e.valueName, "Last,Used");
  // The unnamed value has an empty name.
  ASSERT_TRUE(ParseRegistryValueEntry("0,.star,", &e));
  EXPECT_STREQ(e.valueName, "");
  // Without the second comma the name is missing rather than empty, and the entry is refused.
  EXPECT_FALSE(ParseRegistryValueEntry("0,.star", &e));
}

// The flag stands last here, so the last comma separates and the earlier ones stay in the file
// name.
TEST(IniFileEntry, FileNameKeepsItsCommas) {
  char text[kPlainEntrySize];
  ASSERT_TRUE(FormatIniFileEntry("C:\\Star, Gold\\star.ini", 1, text, sizeof text));
  EXPECT_STREQ(text, "C:\\Star, Gold\\star.ini,1");
  IniFileEntry e;
  ASSERT_TRUE(ParseIniFileEntry(text, &e));
  EXPECT_STREQ(e.file, "C:\\Star, Gold\\star.ini");
  EXPECT_EQ(e.keepAtUninstall, 1);
  ASSERT_TRUE(ParseIniFileEntry("C:\\a.ini,0", &e));
  EXPECT_EQ(e.keepAtUninstall, 0);
}

TEST(IniFileEntry, NameThatLeavesNoRoomForTheFlagIsRefused) {
  // A cut name could be another file, which the uninstaller would delete.
  std::string file = "C:\\" + std::string(255, 'i');
  char text[kPlainEntrySize];
  EXPECT_FALSE(FormatIniFileEntry(file.c_str(), 0, text, sizeof text));
  // The comma, the flag and the terminator need 3 bytes, so 257 characters fill 260 exactly. The
  // 258 characters tried above are one too many.
  file.resize(257);
  EXPECT_TRUE(FormatIniFileEntry(file.c_str(), 0, text, sizeof text));
}

TEST(IniKeyEntry, RoundTrip) {
  char text[kThreeFieldEntrySize];
  // An empty file name is allowed and shows as a leading comma, which keeps the other two fields
  // in place.
  ASSERT_TRUE(FormatIniKeyEntry("", "Star", "Path", text, sizeof text));
  EXPECT_STREQ(text, ",Star,Path");
  IniKeyEntry e;
  ASSERT_TRUE(ParseIniKeyEntry(text, &e));
  EXPECT_STREQ(e.file, "");
  EXPECT_STREQ(e.section, "Star");
  EXPECT_STREQ(e.key, "Path");
  EXPECT_FALSE(ParseIniKeyEntry("C:\\a.ini,Star", &e));
}

TEST(IniKeyEntry, ThreeFullFieldsFit) {
  std::string field(259, 'f');
  char text[kThreeFieldEntrySize];
  ASSERT_TRUE(FormatIniKeyEntry(field.c_str(), field.c_str(), field.c_str(), text, sizeof text));
  // Three fields of 259 characters and two commas make 779, so no field is cut even when all are
  // full.
  EXPECT_EQ(std::string(text).size(), 3 * 259u + 2);
  IniKeyEntry e;
  ASSERT_TRUE(ParseIniKeyEntry(text, &e));
  EXPECT_EQ(std::string(e.key), field);
}

}  // namespace
}  // namespace cg
