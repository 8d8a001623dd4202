// The registry folder editor's fields for an install folder text, and the
// text it writes back.
#include <gtest/gtest.h>

#include <string>

#include "settings/registry_folder_editor.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

// Rows of literal texts go through RegistryFolderFieldsFor, and the tests after them send fields
// the other way through RegistryFolderText. Each row holds the input and the five fields expected
// from it, with the root as a code from 0 to 3. The round trip test joins both functions, so a
// change to the separators or the trimming of either one shows there. The last two tests fill the
// fields by hand to pin what is trimmed and which empty field stops the writing.
struct OpenCase {
  const char* text;
  int root;
  const char* subkey;
  const char* valueName;
  const char* subFolder;
  const char* fallback;
};
CG_CASE_PRINTS_TEXT(OpenCase, text)

class RegistryEditorOpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(RegistryEditorOpenTest, FillsTheFields) {
  const OpenCase& c = GetParam();
  RegistryFolderFields f = RegistryFolderFieldsFor(c.text);
  EXPECT_EQ(f.rootCode, c.root);
  EXPECT_EQ(f.subkey, c.subkey);
  EXPECT_EQ(f.valueName, c.valueName);
  EXPECT_EQ(f.subFolder, c.subFolder);
  EXPECT_EQ(f.fallback, c.fallback);
}

// Root 0 is shared: HKCR has that code, and an unknown root such as HKXX or a plain folder gives
// it too.
INSTANTIATE_TEST_SUITE_P(
    Texts, RegistryEditorOpenTest,
    ::testing::Values(
        OpenCase{"{Reg:HKLM,Software\\Maker\\App,InstallDir}\\Bin; {ProgramFiles}\\App", 2,
                 "Software\\Maker\\App", "InstallDir", "Bin", "{ProgramFiles}\\App"},
        OpenCase{"{Reg:hkcu,K,}; C:\\", 1, "K", "", "", "C:\\"},
        OpenCase{"{Reg:HKU,K,V}; D", 3, "K", "V", "", "D"},
        OpenCase{"{Reg:HKXX,K,V}; D", 0, "K", "V", "", "D"},
        // A plain folder becomes the fallback, without its trailing backslash.
        OpenCase{"{ProgramFiles}\\App\\", 0, "", "", "", "{ProgramFiles}\\App"},
        OpenCase{"  C:\\  ", 0, "", "", "", "C:\\"}, OpenCase{"", 0, "", "", "", ""},
        // A lower-case reg is no form: the text is a folder.
        OpenCase{"{reg:HKLM,K,V}; D", 0, "", "", "", "{reg:HKLM,K,V}; D"},
        // A form that does not split completely shows the parts before the fault.
        OpenCase{"{Reg:HKCU,Software\\X,Path}Bin", 1, "Software\\X", "Path", "", ""},
        OpenCase{"{Reg:HKU,Software\\X", 3, "", "", "", ""},
        OpenCase{"{Reg:}", 0, "", "", "", ""}));

// The text is already in written form, with single separators and no outer blanks; only such a
// text can come back byte for byte.
TEST(RegistryEditor, ConfirmingUnchangedFieldsWritesTheSameText) {
  const std::string text = "{Reg:HKLM,Software\\Maker\\App,InstallDir}\\Bin; {ProgramFiles}\\App";
  std::string written;
  ASSERT_EQ(RegistryFolderText(RegistryFolderFieldsFor(text), &written),
            RegistryFolderFieldMissing::kNone);
  EXPECT_EQ(written, text);
}

TEST(RegistryEditor, ConfirmTrimsEveryField) {
  RegistryFolderFields f;
  f.rootCode = 3;
  // Blanks and backslashes come off both ends, but the backslash between Software and Maker stays.
  f.subkey = " \\Software\\Maker\\ ";
  f.valueName = "\tPath ";
  f.subFolder = "";
  f.fallback = " {WinDir}\\Apps\\ ";
  std::string written;
  ASSERT_EQ(RegistryFolderText(f, &written), RegistryFolderFieldMissing::kNone);
  EXPECT_EQ(written, "{Reg:HKU,Software\\Maker,Path}; {WinDir}\\Apps");
  // Code 0 is written as HKCR and is not taken for a missing root. The other fields keep their
  // values from the first call.
  f.rootCode = 0;
  f.subFolder = "\\Sub\\Dir\\";
  ASSERT_EQ(RegistryFolderText(f, &written), RegistryFolderFieldMissing::kNone);
  EXPECT_EQ(written, "{Reg:HKCR,Software\\Maker,Path}\\Sub\\Dir; {WinDir}\\Apps");
}

TEST(RegistryEditor, MissingSubkeyOrFallbackKeepsTheEditorOpen) {
  std::string written = "unchanged";
  RegistryFolderFields f;
  // Only blanks and backslashes, so trimming leaves nothing and the subkey counts as missing.
  f.subkey = " \\\\ ";
  f.fallback = "C:\\";
  EXPECT_EQ(RegistryFolderText(f, &written), RegistryFolderFieldMissing::kSubkey);
  f.subkey = "K";
  f.fallback = " \t";
  EXPECT_EQ(RegistryFolderText(f, &written), RegistryFolderFieldMissing::kFallback);
  // Neither refusal may touch the output text.
  EXPECT_EQ(written, "unchanged");
}

}  // namespace
}  // namespace cg
