// The Windows path rules, checked on tables of texts as the builder and the
// runtime meet them.
#include <gtest/gtest.h>

#include <string>

#include "platform/path_rules.h"
#include "platform/path_rules_std.h"

namespace cg {
namespace {

// Runs the path rules over tables of input and expected text. Rules that turn one text into
// another go through CheckRule; those with a further argument repeat its pattern in their own
// loops: buffer form, the same buffer in place, then std::string form. The buffer forms return 1
// when the result fits and 0 when it does not. Later tests cover the yes/no questions, results too
// long for the buffer, comparison without case, and finding what lies below a folder.
struct TextCase {
  const char* in;
  const char* out;
};

// Input, output buffer and its size in bytes, terminator included; returns 1 when the result fits.
typedef int (*LeanRule)(const char*, char*, unsigned);

// Each rule is checked three ways: into a separate buffer, in place (the
// same buffer as input) and through the std::string overload.
void CheckRule(const char* name, LeanRule lean, std::string (*full)(const std::string&),
               const TextCase* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const TextCase& c = cases[i];
    // The checks sit in a shared helper, so without this trace a failure would not tell which rule
    // and row it came from.
    SCOPED_TRACE(std::string(name) + " of [" + c.in + "]");
    char out[kPathSize];
    // A failed ASSERT leaves only CheckRule, so a test that calls it again still checks its next
    // table.
    ASSERT_EQ(lean(c.in, out, sizeof out), 1);
    EXPECT_STREQ(out, c.out);
    char inPlace[kPathSize];
    std::string(c.in).copy(inPlace, sizeof inPlace - 1);
    // std::string::copy writes no terminator, so it is added here. A row's input must therefore be
    // shorter than kPathSize.
    inPlace[std::string(c.in).size()] = 0;
    // In place, a rule must not overwrite input it has yet to read, which matters most where the
    // text grows at the front, as with an opening quote.
    ASSERT_EQ(lean(inPlace, inPlace, sizeof inPlace), 1);
    EXPECT_STREQ(inPlace, c.out);
    EXPECT_EQ(full(c.in), c.out);
  }
}

TEST(PathRules, TrimRuleT) {
  // Only blanks and tabs at the two ends go; those inside the text and all backslashes stay.
  const TextCase cases[] = {
      {"  abc  ", "abc"},
      {"\t a b \t", "a b"},
      {"", ""},
      {" \t ", ""},
      {"\\x\\", "\\x\\"},
      {"  C:\\a\\  ", "C:\\a\\"},
      {"  설치 폴더 ", "설치 폴더"},
  };
  // The same name is passed twice: the parameter types of CheckRule select the buffer overload
  // first and the std::string overload second.
  CheckRule("T", TrimBlanks, TrimBlanks, cases, sizeof cases / sizeof *cases);
}

TEST(PathRules, TrimRuleB) {
  // Blanks and backslashes go from both ends in any mix, so a network path loses its leading pair
  // too.
  const TextCase cases[] = {
      {" \\ Title \\ ", "Title"},
      {"\\\\server\\share\\", "server\\share"},
      {"\\", ""},
      {" a\\b ", "a\\b"},
      {"\t\\\t", ""},
  };
  CheckRule("B", TrimBlanksAndBackslashes, TrimBlanksAndBackslashes, cases,
            sizeof cases / sizeof *cases);
}

TEST(PathRules, FolderRuleN) {
  const TextCase cases[] = {
      {"C:", "C:\\"},
      {"C:\\", "C:\\"},
      {"\\", "\\"},
      {"\\\\", "\\\\"},
      {"C:\\a\\", "C:\\a"},
      {"C:\\a", "C:\\a"},
      {"  D:\\x\\  ", "D:\\x"},
      {"", ""},
      {"   ", ""},
      {"a", "a"},
      {"a\\", "a"},
      {"C:\\a\\\\", "C:\\a\\"},  // only one backslash goes
      {"\\\\server\\share\\", "\\\\server\\share"},
      {"{ProgramFiles}\\App\\", "{ProgramFiles}\\App"},
      {"D:\\설치\\", "D:\\설치"},
  };
  CheckRule("N", NormaliseFolder, NormaliseFolder, cases, sizeof cases / sizeof *cases);
}

TEST(PathRules, FixDriveColon) {
  // The backslash goes in only when text follows a letter and a colon, so "C:" stays bare.
  // "C:Dist" grows from 6 to 7 characters, also in place.
  const TextCase cases[] = {
      {"C:Dist", "C:\\Dist"}, {"c:a\\b", "c:\\a\\b"},   {"C:\\Dist", "C:\\Dist"}, {"C:", "C:"},
      {"Dist", "Dist"},       {"\\\\s\\x", "\\\\s\\x"}, {"1:a", "1:a"},  // not a drive letter
      {"D:설치", "D:\\설치"},
  };
  CheckRule("FixDriveColon", FixDriveColon, FixDriveColon, cases, sizeof cases / sizeof *cases);
}

TEST(PathRules, DriveAndFolderParts) {
  // For a network path, server and share together take the place of the drive. A single leading
  // backslash names no drive.
  const TextCase drives[] = {
      {"C:\\a\\b.txt", "C:"},
      {"d:x", "d:"},
      {"\\\\server\\share\\dir\\f.txt", "\\\\server\\share"},
      {"\\\\server", "\\\\server"},
      {"\\a\\b", ""},
      {"a\\b", ""},
      {"", ""},
  };
  CheckRule("DrivePart", DrivePart, DrivePart, drives, sizeof drives / sizeof *drives);
  // The result ends before the last backslash, except at a root, where the backslash stays:
  // "C:\\b.txt" gives "C:\\", not "C:".
  const TextCase folders[] = {
      {"C:\\a\\b.txt", "C:\\a"},
      {"C:\\b.txt", "C:\\"},
      {"\\b.txt", "\\"},
      {"b.txt", ""},
      {"\\\\server\\share\\f.txt", "\\\\server\\share"},
      {"C:\\a\\", "C:\\a"},
      {"D:\\설치\\앱.exe", "D:\\설치"},
  };
  CheckRule("FolderPart", FolderPart, FolderPart, folders, sizeof folders / sizeof *folders);
}

TEST(PathRules, FileNameAndExtensionParts) {
  // Only a backslash ends the folder part, so "C:.x" is a name as a whole. The extension starts at
  // the name's last dot and includes it, even when that dot comes first, as in ".profile".
  struct Case {
    const char* path;
    const char* name;
    const char* extension;
  } cases[] = {
      {"C:\\a\\b.txt", "b.txt", ".txt"},
      {"C:\\a.d\\b", "b", ""},  // the dot belongs to a folder
      {"C:\\a\\b.tar.gz", "b.tar.gz", ".gz"},
      {"C:.x", "C:.x", ".x"},
      {"C:x", "C:x", ""},
      {"name", "name", ""},
      {"C:\\a\\", "", ""},
      {".profile", ".profile", ".profile"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(FileNamePart(c.path), c.name) << c.path;
    EXPECT_STREQ(ExtensionPart(c.path), c.extension) << c.path;
    EXPECT_EQ(FileNamePart(std::string(c.path)), c.name);
    EXPECT_EQ(ExtensionPart(std::string(c.path)), c.extension);
  }
}

TEST(PathRules, ReplaceExtensionOnlyAfterTheLastColonAndBackslash) {
  // The new extension brings its own dot, and an empty one just removes the old. A path without an
  // extension gets none added, yet the call still returns 1.
  struct Case {
    const char* path;
    const char* extension;
    const char* out;
  } cases[] = {
      {"C:\\Out\\Setup.exe", ".001", "C:\\Out\\Setup.001"},
      {"C:\\Out\\CGU1A2B.tmp", ".inf", "C:\\Out\\CGU1A2B.inf"},
      {"C:\\Out.d\\Setup", ".001", "C:\\Out.d\\Setup"},  // unchanged
      {"C.x:Setup", ".001", "C.x:Setup"},                // unchanged
      {"a.b.c", "", "a.b"},
      {"noext", ".txt", "noext"},
  };
  for (const Case& c : cases) {
    char out[kPathSize];
    ASSERT_EQ(ReplaceExtension(c.path, c.extension, out, sizeof out), 1);
    EXPECT_STREQ(out, c.out) << c.path;
    char inPlace[kPathSize];
    std::string(c.path).copy(inPlace, sizeof inPlace);
    inPlace[std::string(c.path).size()] = 0;
    ASSERT_EQ(ReplaceExtension(inPlace, c.extension, inPlace, sizeof inPlace), 1);
    EXPECT_STREQ(inPlace, c.out);
    EXPECT_EQ(ReplaceExtension(std::string(c.path), c.extension), c.out);
  }
}

TEST(PathRules, JoinDropsTheNamesLeadingBlanksAndBackslashes) {
  // Exactly one backslash joins the parts, whether or not the folder ends in one. If nothing is
  // left of the name, the folder comes back without an added backslash. The name's trailing
  // backslash stays.
  struct Case {
    const char* folder;
    const char* name;
    const char* out;
  } cases[] = {
      {"C:\\a", "b.txt", "C:\\a\\b.txt"}, {"C:\\a\\", "b.txt", "C:\\a\\b.txt"},
      {"C:\\", " \\\\ b", "C:\\b"},       {"C:\\a", "", "C:\\a"},
      {"C:\\a", " \t", "C:\\a"},          {"{ProgramFiles}", "My App", "{ProgramFiles}\\My App"},
      {"C:\\a", "b\\", "C:\\a\\b\\"},     {"", "b", "\\b"},
  };
  for (const Case& c : cases) {
    char out[kPathSize];
    ASSERT_EQ(JoinPath(c.folder, c.name, out, sizeof out), 1);
    EXPECT_STREQ(out, c.out) << c.folder << " + " << c.name;
    char inPlace[kPathSize];
    std::string(c.folder).copy(inPlace, sizeof inPlace);
    inPlace[std::string(c.folder).size()] = 0;
    ASSERT_EQ(JoinPath(inPlace, c.name, inPlace, sizeof inPlace), 1);
    EXPECT_STREQ(inPlace, c.out);
    EXPECT_EQ(JoinPath(std::string(c.folder), c.name), c.out);
  }
}

TEST(PathRules, TrailingBackslashesAndQuotes) {
  // Unlike NormaliseFolder, this removes every trailing backslash, but leaves one where the text
  // is a root. "C:" gains none.
  const TextCase removed[] = {
      {"C:\\a\\\\", "C:\\a"},
      {"C:\\\\\\", "C:\\"},
      {"\\\\\\", "\\"},
      {"C:", "C:"},
      {"a\\", "a"},
      {"", ""},
      {"\\\\srv\\sh\\", "\\\\srv\\sh"},
  };
  for (const TextCase& c : removed) {
    char buffer[kPathSize];
    std::string(c.in).copy(buffer, sizeof buffer);
    buffer[std::string(c.in).size()] = 0;
    RemoveTrailingBackslashes(buffer);
    EXPECT_STREQ(buffer, c.out) << c.in;
    EXPECT_EQ(RemoveTrailingBackslashes(std::string(c.in)), c.out);
  }
  // An empty text stays empty; a backslash added to it would turn it into a root.
  const TextCase added[] = {{"C:\\a", "C:\\a\\"}, {"C:\\a\\", "C:\\a\\"}, {"", ""}};
  for (const TextCase& c : added) EXPECT_EQ(AddBackslash(std::string(c.in)), c.out) << c.in;
  // Each end is looked at separately, so "\"open" gains only the closing quote. A lone quote
  // counts as the opening one and gets a partner.
  const TextCase quoted[] = {
      {"C:\\a b\\x.exe", "\"C:\\a b\\x.exe\""},
      {"\"C:\\x.exe\"", "\"C:\\x.exe\""},
      {"\"open", "\"open\""},
      {"close\"", "\"close\""},
      {"\"", "\"\""},
      {"", "\"\""},
  };
  CheckRule("Quote", QuoteText, QuoteText, quoted, sizeof quoted / sizeof *quoted);
}

TEST(PathRules, AbsoluteNetworkAndRootTests) {
  // "C:a" counts as absolute although no backslash follows the colon, and "1:\\a" does so without
  // having a drive letter. A drive root is a letter and a colon, followed by nothing but
  // backslashes.
  struct Case {
    const char* path;
    int absolute, driveLetter, network, driveRoot;
  } cases[] = {
      {"C:\\a", 1, 1, 0, 0}, {"c:", 1, 1, 0, 1},          {"C:\\\\", 1, 1, 0, 1},
      {"C:a", 1, 1, 0, 0},   {"1:\\a", 1, 0, 0, 0},       {"\\\\srv\\sh", 1, 0, 1, 0},
      {"\\a", 0, 0, 0, 0},   {"a\\b", 0, 0, 0, 0},        {"", 0, 0, 0, 0},
      {"C", 0, 0, 0, 0},     {"{WinDir}\\x", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
    EXPECT_EQ(HasDriveLetter(c.path), c.driveLetter) << c.path;
    EXPECT_EQ(IsNetworkPath(c.path), c.network) << c.path;
    EXPECT_EQ(IsDriveRoot(c.path), c.driveRoot) << c.path;
  }
  EXPECT_EQ(IsBlank(" \t "), 1);
  EXPECT_EQ(IsBlank(""), 1);
  EXPECT_EQ(IsBlank(" x "), 0);
}

TEST(PathRules, ResultsThatDoNotFitLeaveAnEmptyBuffer) {
  // Room for four characters and the terminator. Each result tried with it needs more: "C:\\abc"
  // takes 7 bytes, "C:\\a\\bcd" takes 9.
  char small[5];
  // Only the result has to fit, not the backslash the rule adds and removes.
  char exact[7];
  EXPECT_EQ(NormaliseFolder("C:\\abc", exact, sizeof exact), 1);
  EXPECT_STREQ(exact, "C:\\abc");
  EXPECT_EQ(NormaliseFolder("C:\\abc", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(JoinPath("C:\\a", "bcd", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(FixDriveColon("C:abc", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(QuoteText("abcd", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(ReplaceExtension("a.b", ".long", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  // Exactly fitting results are fine: 259 characters and the terminator.
  std::string name(256, 'x');
  char full[kPathSize];
  EXPECT_EQ(JoinPath("C:", name.c_str(), full, sizeof full), 1);
  EXPECT_EQ(std::string(full).size(), 259u);
  // The folder brings its own backslash, so this makes 3 + 257 = 260 characters, and the
  // terminator no longer fits.
  EXPECT_EQ(JoinPath("C:\\", (name + "y").c_str(), full, sizeof full), 0);
  // Appending a backslash that does not fit leaves the path as it was.
  char path[4] = "C:a";
  EXPECT_EQ(AddBackslash(path, sizeof path), 0);
  EXPECT_STREQ(path, "C:a");
}

TEST(PathRules, CompareNoCaseKeepsDoubleByteCharactersWhole) {
  // Bytes compare as unsigned values: "Z" (0x5A) comes before 0xB0, which would be negative as a
  // signed char and sort first.
  struct Case {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"abc", "ABC", 0},
      {"a", "B", -1},
      {"_x", "ax", 1},  // upper-cased, 'A' (0x41) sorts before '_' (0x5F)
      {"abc", "abcd", -1},
      // Second bytes 'a' (0x61) and 'A' (0x41) make two different characters.
      {"\x81\x61", "\x81\x41", 1},
      {"\xB0\xA1", "\xB0\xA1", 0},
      {"Z", "\xB0\xA1", -1},
  };
  for (const Case& c : cases) {
    int r = CompareNoCase(c.a, c.b);
    // Only the sign of the result matters, so any positive number becomes 1 and any negative one
    // -1.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    int back = CompareNoCase(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
  }
}

TEST(PathRules, PathBelowFolderWholeComponentsCaseIgnored) {
  // A match must end where a component ends: "C:\\Srcx\\a" starts with "C:\\Src", but an 'x'
  // follows. The folder itself gives an empty text, which differs from null. In the last row the
  // second bytes 0x61 and 0x41 must not be taken for one letter in two cases.
  struct Case {
    const char* path;
    const char* folder;
    const char* below;  // null: not below
  } cases[] = {
      {"C:\\Src\\a\\b.txt", "c:\\src", "a\\b.txt"},
      {"C:\\Src\\a\\b.txt", "C:\\Src\\", "a\\b.txt"},
      {"C:\\Src", "C:\\SRC", ""},
      {"C:\\Srcx\\a", "C:\\Src", nullptr},
      {"C:\\a", "C:\\", "a"},
      {"D:\\Src\\a", "C:\\Src", nullptr},
      {"C:\\S", "C:\\Src", nullptr},
      {"\\\\srv\\sh\\x", "\\\\SRV\\sh", "x"},
      {"C:\\\x81\x61\\x", "C:\\\x81\x41", nullptr},
  };
  for (const Case& c : cases) {
    const char* below = PathBelowFolder(c.path, c.folder);
    if (c.below == nullptr) {
      EXPECT_EQ(below, nullptr) << c.path << " in " << c.folder;
    } else {
      ASSERT_NE(below, nullptr) << c.path << " in " << c.folder;
      EXPECT_STREQ(below, c.below);
    }
    std::string relative;
    EXPECT_EQ(PathBelowFolder(std::string(c.path), c.folder, &relative), c.below != nullptr);
  }
}

}  // namespace
}  // namespace cg
