/*
 * Checks the parsers that split comma-separated install records into typed fields: shortcuts,
 * miscellaneous files, registry values and INI entries. Commas inside a field are the main
 * difficulty. Shortcut, registry and INI records let the last field take the rest of the line,
 * while a file record lets its first field keep them. The code fields are checked for values
 * outside their known range as well.
 */
#include "runtime/rules/install_records.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// The record holds six commas but counts as six fields, because the comma in "1,2" belongs to the
// arguments. The empty icon field still counts and keeps its place.
TEST(ShortcutRecord, ArgumentsKeepTheirCommas) {
  ShortcutRecord r;
  FieldSplit split = ParseShortcutRecord(
      "Star,{InstallDir}\\star.exe,{ProgramMenu}\\Star,{InstallDir},,-a 1,2 -b", &r);
  EXPECT_EQ(split.fieldCount, 6);
  EXPECT_STREQ(r.name, "Star");
  EXPECT_STREQ(r.target, "{InstallDir}\\star.exe");
  EXPECT_STREQ(r.location, "{ProgramMenu}\\Star");
  EXPECT_STREQ(r.workingFolder, "{InstallDir}");
  EXPECT_STREQ(r.iconFile, "");
  EXPECT_STREQ(r.arguments, "-a 1,2 -b");
}

TEST(ShortcutRecord, OnlyTheRecordSizeIsRead) {
  // Five full fields and a long rest: the reading stops at 1,559 characters.
  std::string field(259, 'f');
  // Each full field takes 260 characters with its comma, 1,300 for five. Of the 400 letters 259
  // are left within the 1,559, and since those fit their field, cut stays 0.
  std::string record =
      field + "," + field + "," + field + "," + field + "," + field + "," + std::string(400, 'a');
  ShortcutRecord r;
  FieldSplit split = ParseShortcutRecord(record.c_str(), &r);
  EXPECT_EQ(split.fieldCount, 6);
  EXPECT_EQ(split.cut, 0);
  EXPECT_EQ(std::string(r.arguments), std::string(1559 - 5 * 260, 'a'));
}

// The numbers in a record come in the order of these members: overwrite, uninstall code, shared,
// server, type library.
struct MiscCase {
  const char* record;
  const char* destination;
  OverwriteRule overwrite;
  int uninstallCode, shared, server, typeLibrary;
};
CG_RULES_CASE_LABEL(MiscCase, c.record)

class MiscFileRecordTest : public ::testing::TestWithParam<MiscCase> {};

TEST_P(MiscFileRecordTest, ReadsEveryField) {
  const MiscCase& c = GetParam();
  MiscFileRecord r;
  ParseMiscFileRecord(c.record, &r);
  EXPECT_STREQ(r.destination, c.destination);
  EXPECT_EQ(r.overwrite, c.overwrite);
  EXPECT_EQ(r.uninstallCode, c.uninstallCode);
  EXPECT_EQ(r.shared, c.shared);
  EXPECT_EQ(r.registerServer, c.server);
  EXPECT_EQ(r.registerTypeLibrary, c.typeLibrary);
}

// Overwrite codes 0, 1 and 2 mean ask, when newer and always. The switches are compared as text,
// so " 1" is off although a number parser would accept it. In the "Data, Old" record the five
// codes are taken from the end, and what stands before them is the destination.
INSTANTIATE_TEST_SUITE_P(
    Cases, MiscFileRecordTest,
    ::testing::Values(MiscCase{"{WinSysDir}\\a.dll,0,0,1,1,0", "{WinSysDir}\\a.dll",
                               OverwriteRule::kAsk, 0, 1, 1, 0},
                      MiscCase{"x,1,1,0,0,1", "x", OverwriteRule::kWhenNewer, 1, 0, 0, 1},
                      MiscCase{"x,2,2,0,0,0", "x", OverwriteRule::kAlways, 2, 0, 0, 0},
                      // Every other overwrite code never replaces.
                      MiscCase{"x,3,0,0,0,0", "x", OverwriteRule::kNever, 0, 0, 0, 0},
                      MiscCase{"x,-1,0,0,0,0", "x", OverwriteRule::kNever, 0, 0, 0, 0},
                      // Any uninstall code but 0 and 1 leaves the file: it reads as 2.
                      MiscCase{"x,2,7,0,0,0", "x", OverwriteRule::kAlways, 2, 0, 0, 0},
                      MiscCase{"x,2,-1,0,0,0", "x", OverwriteRule::kAlways, 2, 0, 0, 0},
                      MiscCase{"x,2,99999999999,0,0,0", "x", OverwriteRule::kAlways, 2, 0, 0, 0},
                      // Switches are on only as "1".
                      MiscCase{"x,0,0,2, 1,yes", "x", OverwriteRule::kAsk, 0, 0, 0, 0},
                      // A destination folder holding a comma stays whole.
                      MiscCase{"{InstallDir}\\Data, Old\\a.dat,2,1,0,0,0",
                               "{InstallDir}\\Data, Old\\a.dat", OverwriteRule::kAlways, 1, 0, 0,
                               0}));

// The value comes last and keeps its commas: eight commas in the record, yet seven fields. The
// root is kept both as a number and as the text it was read from.
TEST(RegistryRecord, ReadsAllSevenFields) {
  RegistryRecord r;
  FieldSplit split =
      ParseRegistryRecord("1,0,2,SOFTWARE\\Star,Path,1,{InstallDir},with,commas", &r);
  EXPECT_EQ(split.fieldCount, 7);
  EXPECT_EQ(r.keepExisting, 1);
  EXPECT_EQ(r.keepAtUninstall, 0);
  EXPECT_EQ(r.rootCode, 2);
  EXPECT_STREQ(r.rootText, "2");
  EXPECT_STREQ(r.subkey, "SOFTWARE\\Star");
  EXPECT_STREQ(r.valueName, "Path");
  EXPECT_EQ(r.kind, RegistryValueKind::kString);
  EXPECT_STREQ(r.value, "{InstallDir},with,commas");
}

struct KindCase {
  const char* code;
  RegistryValueKind kind;
};
// The prefix keeps the label telling for the empty code, which shows as "code".
CG_RULES_CASE_LABEL(KindCase, std::string("code") + c.code)

class RegistryKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(RegistryKindTest, TypeCodeChoosesTheKind) {
  // The code is the sixth field. An empty one leaves two commas side by side, so the field is
  // blank but "data" stays in seventh place.
  std::string record = std::string("0,0,1,K,V,") + GetParam().code + ",data";
  RegistryRecord r;
  ParseRegistryRecord(record.c_str(), &r);
  EXPECT_EQ(r.kind, GetParam().kind);
}

// A code other than 1, 2 or 3, a blank one included, gives a key without a value instead of an
// error.
INSTANTIATE_TEST_SUITE_P(Cases, RegistryKindTest,
                         ::testing::Values(KindCase{"1", RegistryValueKind::kString},
                                           KindCase{"2", RegistryValueKind::kDword},
                                           KindCase{"3", RegistryValueKind::kBinary},
                                           KindCase{"0", RegistryValueKind::kKeyOnly},
                                           KindCase{"4", RegistryValueKind::kKeyOnly},
                                           KindCase{"", RegistryValueKind::kKeyOnly}));

// A code of -1 stands for a root that isn't known.
struct RootCase {
  const char* text;
  int code;
};
CG_RULES_CASE_LABEL(RootCase, std::string("root") + c.text)

class RootCodeTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootCodeTest, OnlyTheFourRootsAreKnown) {
  EXPECT_EQ(RootCodeOfField(GetParam().text), GetParam().code);
}

// Blank and "HKLM" must give -1 and not 0, because 0 is a root of its own; reading a field without
// digits as zero would pick that root by mistake.
INSTANTIATE_TEST_SUITE_P(Cases, RootCodeTest,
                         ::testing::Values(RootCase{"0", 0}, RootCase{"1", 1}, RootCase{"2", 2},
                                           RootCase{"3", 3}, RootCase{"4", -1}, RootCase{"-1", -1},
                                           RootCase{"", -1}, RootCase{"HKLM", -1}));

TEST(IniRecord, ReadsAllSixFields) {
  IniRecord r;
  // Seven commas, six fields: the value takes all that follows the fifth comma, with the blank
  // after "{InstallDir}," kept.
  FieldSplit split = ParseIniRecord("0,1,{WinIni},Star,Path,{InstallDir}, a,b", &r);
  EXPECT_EQ(split.fieldCount, 6);
  EXPECT_EQ(r.keepExisting, 0);
  EXPECT_EQ(r.keepAtUninstall, 1);
  EXPECT_STREQ(r.file, "{WinIni}");
  EXPECT_STREQ(r.section, "Star");
  EXPECT_STREQ(r.key, "Path");
  EXPECT_STREQ(r.value, "{InstallDir}, a,b");
}

// A record that ends early is no error here. The count tells how many fields were present, and the
// fields after them read as empty texts.
TEST(IniRecord, ShortRecordLeavesTheRestEmpty) {
  IniRecord r;
  FieldSplit split = ParseIniRecord("1,1,win.ini", &r);
  EXPECT_EQ(split.fieldCount, 3);
  EXPECT_STREQ(r.file, "win.ini");
  EXPECT_STREQ(r.section, "");
  EXPECT_STREQ(r.key, "");
  EXPECT_STREQ(r.value, "");
}

}  // namespace
}  // namespace cg
