// The registry folder form of the default install folder: recognising it,
// taking it apart and writing it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "settings/registry_folder.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

// Literal texts are recognised, split into five parts, and written back with either a root name or
// a root number. Parsing is stricter than recognising, and formatting does none of the parser's
// trimming, so the tables and tests pin each step by itself before the later tests chain them. The
// chain to keep working is parse, map the root name to its code, format with that code, and parse
// again. Parts builds the input for the formatting tests without going through the parser.
struct FormCase {
  const char* text;
  bool isForm;
};
CG_CASE_PRINTS_TEXT(FormCase, text)

class RegistryFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(RegistryFormTest, RecognisesTheForm) {
  EXPECT_EQ(IsRegistryFolderForm(GetParam().text) != 0, GetParam().isForm) << GetParam().text;
}

// Recognition ends at the colon: a brace, Reg in exactly this case and a colon are enough, with
// blanks allowed between them. "{Reg:}" therefore passes here, although it has no commas to split
// at.
INSTANTIATE_TEST_SUITE_P(
    Texts, RegistryFormTest,
    ::testing::Values(FormCase{"{Reg:HKLM,Software,Path}; C:\\", true},
                      FormCase{" \t{ \tReg \t:", true}, FormCase{"{Reg:}", true},
                      FormCase{"{reg:HKLM,Software,Path}; C:\\", false},
                      FormCase{"{REG:HKLM,a,b}; c", false}, FormCase{"{Reg}", false},
                      FormCase{"{Reg HKLM", false}, FormCase{"Reg:", false},
                      FormCase{"{ProgramFiles}\\Reg:", false}, FormCase{"", false}));

struct ParseCase {
  const char* text;
  bool parses;
  const char* root;
  const char* subkey;
  const char* valueName;
  const char* subPath;
  const char* fallback;
};
CG_CASE_PRINTS_TEXT(ParseCase, text)

class RegistryParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RegistryParseTest, SplitsIntoFiveParts) {
  const ParseCase& c = GetParam();
  RegistryFolder parts;
  ASSERT_EQ(ParseRegistryFolder(c.text, &parts) != 0, c.parses) << c.text;
  // On a refused text the parts are not compared here; what they hold then has its own test below.
  if (!c.parses) return;
  EXPECT_STREQ(parts.root, c.root);
  EXPECT_STREQ(parts.subkey, c.subkey);
  EXPECT_STREQ(parts.valueName, c.valueName);
  EXPECT_STREQ(parts.subPath, c.subPath);
  EXPECT_STREQ(parts.fallback, c.fallback);
}

// The separators decide whether a text parses, not the contents: "{Reg:,,};" succeeds with five
// empty parts, while a missing comma, closing brace or semicolon fails. The root keeps the case it
// was typed in.
INSTANTIATE_TEST_SUITE_P(
    Texts, RegistryParseTest,
    ::testing::Values(
        // Blanks after the brace, around Reg and before the colon; a subkey
        // ending in a backslash.
        ParseCase{"  { Reg\t :HKLM , Software\\Maker\\ , Path } Bin ; {ProgramFiles}\\Maker  ",
                  true, "HKLM", "Software\\Maker", "Path", "Bin", "{ProgramFiles}\\Maker"},
        ParseCase{"{Reg:HKCU,\\Software\\X\\,}\\Sub\\Dir\\;C:\\Apps\\", true, "HKCU", "Software\\X",
                  "", "Sub\\Dir", "C:\\Apps"},
        // A drive root keeps its backslash.
        ParseCase{"{Reg:hkcr,k,v};C:\\", true, "hkcr", "k", "v", "", "C:\\"},
        ParseCase{"{Reg:HKU,k,v};\t", true, "HKU", "k", "v", "", ""},
        ParseCase{"{Reg:,,};", true, "", "", "", "", ""},
        // The fallback may hold anything after the semicolon, more semicolons too.
        ParseCase{"{Reg:HKLM,k,v}s;a;b", true, "HKLM", "k", "v", "s", "a;b"},
        // The numeric root of the install information file parses the same way.
        ParseCase{"{Reg:2,Software\\Maker,Path}\\Bin; {ProgramFiles}", true, "2", "Software\\Maker",
                  "Path", "Bin", "{ProgramFiles}"},
        ParseCase{"{Reg:HKLM,Software,Path}Bin {ProgramFiles}", false},
        ParseCase{"{Reg:HKLM,Software,Path;x", false}, ParseCase{"{Reg:HKLM,Software}; x", false},
        ParseCase{"{Reg:HKLM}; x", false}, ParseCase{"{reg:HKLM,Software,Path}; x", false},
        ParseCase{"C:\\Program Files", false}));

TEST(RegistryFolder, FailedParseKeepsThePartsBeforeTheFault) {
  RegistryFolder parts;
  // Old text in the last part shows that a failing parse also clears the parts it never reaches.
  std::snprintf(parts.fallback, sizeof(parts.fallback), "%s", "stale");
  // No semicolon follows the brace, so the first three parts are filled and trimmed while the sub
  // path and the fallback stay empty.
  ASSERT_FALSE(ParseRegistryFolder("{Reg:HKCU, Software\\X\\ ,Path}Bin", &parts));
  EXPECT_STREQ(parts.root, "HKCU");
  EXPECT_STREQ(parts.subkey, "Software\\X");
  EXPECT_STREQ(parts.valueName, "Path");
  EXPECT_STREQ(parts.subPath, "");
  EXPECT_STREQ(parts.fallback, "");
}

TEST(RegistryFolder, PartsAreCutAt259Characters) {
  // With 400 characters the subkey is longer than its part can hold. The cut is no failure: the
  // parse goes on to the next comma and still finds the value name v.
  std::string longKey(400, 'k');
  std::string text = "{Reg:HKLM," + longKey + ",v}; C:\\";
  RegistryFolder parts;
  ASSERT_TRUE(ParseRegistryFolder(text.c_str(), &parts));
  EXPECT_EQ(std::string(parts.subkey), std::string(259, 'k'));
  EXPECT_STREQ(parts.valueName, "v");
}

// A code of -1 stands for a text that is no known root.
struct RootCase {
  const char* root;
  int code;
};
CG_CASE_PRINTS_TEXT(RootCase, root)

class RegistryRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(RegistryRootTest, MapsRootToCode) {
  EXPECT_EQ(RegistryRootCode(GetParam().root), GetParam().code) << GetParam().root;
}

// Case is ignored, but otherwise the short name must match exactly: a trailing blank or the long
// key name gives -1. The text "2" gives -1 as well, although the parser accepts it as a root.
INSTANTIATE_TEST_SUITE_P(Roots, RegistryRootTest,
                         ::testing::Values(RootCase{"HKCR", 0}, RootCase{"hkcu", 1},
                                           RootCase{"HkLm", 2}, RootCase{"HKU", 3},
                                           RootCase{"HKEY_LOCAL_MACHINE", -1}, RootCase{"", -1},
                                           RootCase{"HKLM ", -1}, RootCase{"2", -1}));

// Fills the parts directly, so a test can hand the formatter values the parser would have trimmed.
// snprintf cuts a text that is too long at the size of its field and still terminates it.
RegistryFolder Parts(const char* root, const char* subkey, const char* valueName,
                     const char* subPath, const char* fallback) {
  RegistryFolder parts;
  snprintf(parts.root, sizeof(parts.root), "%s", root);
  snprintf(parts.subkey, sizeof(parts.subkey), "%s", subkey);
  snprintf(parts.valueName, sizeof(parts.valueName), "%s", valueName);
  snprintf(parts.subPath, sizeof(parts.subPath), "%s", subPath);
  snprintf(parts.fallback, sizeof(parts.fallback), "%s", fallback);
  return parts;
}

TEST(RegistryFolder, FormatsWithBackslashOnlyBeforeASubPath) {
  char out[260];
  ASSERT_TRUE(FormatRegistryFolder(
      Parts("HKLM", "Software\\Maker", "Path", "Bin", "{ProgramFiles}"), out, sizeof(out)));
  EXPECT_STREQ(out, "{Reg:HKLM,Software\\Maker,Path}\\Bin; {ProgramFiles}");
  // A sub path of one blank gets no backslash, yet the blank itself is written, which is why it
  // stands between the brace and the semicolon.
  ASSERT_TRUE(FormatRegistryFolder(Parts("HKCU", "K", "", " ", "C:\\"), out, sizeof(out)));
  EXPECT_STREQ(out, "{Reg:HKCU,K,} ; C:\\");
  // The code replaces the root text: "hklm" is ignored and 2 is written.
  ASSERT_TRUE(
      FormatRegistryFolderWithRootCode(Parts("hklm", "K", "V", "", "D"), 2, out, sizeof(out)));
  EXPECT_STREQ(out, "{Reg:2,K,V}; D");
  // Codes run from 0 to 3, so 4 is refused.
  EXPECT_FALSE(
      FormatRegistryFolderWithRootCode(Parts("x", "K", "V", "", "D"), 4, out, sizeof(out)));
}

TEST(RegistryFolder, ProjectFormReachesTheInstallInformationWithANumericRoot) {
  RegistryFolder parts;
  ASSERT_TRUE(ParseRegistryFolder("{ Reg :HKLM, Software\\Maker\\,Path}Bin; {ProgramFiles}\\Maker",
                                  &parts));
  // The parser hands the root over as text, so the name has to be mapped to its code before the
  // numeric form can be written.
  int code = RegistryRootCode(parts.root);
  EXPECT_EQ(code, 2);
  char out[260];
  ASSERT_TRUE(FormatRegistryFolderWithRootCode(parts, code, out, sizeof(out)));
  EXPECT_STREQ(out, "{Reg:2,Software\\Maker,Path}\\Bin; {ProgramFiles}\\Maker");
  // The runtime reads that text back with the same parse.
  RegistryFolder back;
  ASSERT_TRUE(ParseRegistryFolder(out, &back));
  // After the second parse the root is the text "2", for which RegistryRootCode has no code;
  // whoever reads this form has to take it as a number.
  EXPECT_STREQ(back.root, "2");
  EXPECT_STREQ(back.subkey, "Software\\Maker");
  EXPECT_STREQ(back.subPath, "Bin");
  EXPECT_STREQ(back.fallback, "{ProgramFiles}\\Maker");
}

TEST(RegistryFolder, FormattedTextParsesBackToItsParts) {
  char out[260];
  // These parts have no outer blanks or backslashes. A sub path such as "Sub\\" would lose its end
  // in the parse and not compare equal.
  RegistryFolder parts = Parts("HKU", "A\\B", "Name", "Sub\\Dir", "{WinDir}\\Fallback");
  ASSERT_TRUE(FormatRegistryFolder(parts, out, sizeof(out)));
  RegistryFolder back;
  ASSERT_TRUE(ParseRegistryFolder(out, &back));
  EXPECT_STREQ(back.root, parts.root);
  EXPECT_STREQ(back.subkey, parts.subkey);
  EXPECT_STREQ(back.valueName, parts.valueName);
  EXPECT_STREQ(back.subPath, parts.subPath);
  EXPECT_STREQ(back.fallback, parts.fallback);
}

TEST(RegistryFolder, FormatRefusesAFullBufferAndStaysTerminated) {
  // The full text has 35 characters. A buffer of 20 holds the first 19, up to the backslash after
  // Software, and the terminator.
  char out[20];
  EXPECT_FALSE(
      FormatRegistryFolder(Parts("HKLM", "Software\\Maker", "Path", "", "C:\\"), out, sizeof(out)));
  EXPECT_EQ(std::string(out), std::string("{Reg:HKLM,Software\\Maker,Path}; C:\\").substr(0, 19));
}

}  // namespace
}  // namespace cg
