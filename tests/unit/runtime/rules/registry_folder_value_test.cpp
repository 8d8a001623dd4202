/*
 * Checks how a folder is taken from a registry value, with a fallback for when that fails. The
 * Machine struct stands in for the system: its static functions answer registry, environment,
 * folder and file queries from maps and sets, and Host() bundles them with a pointer to the
 * machine. Each test builds a fresh machine, may change it, and passes its host to
 * EvaluateRegistryFolder. The result says whether the text parsed, where the folder came from and
 * which sub path was added.
 */
#include "runtime/rules/registry_folder_value.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// A target machine: a few registry values, environment variables and the
// folders and files that exist.
struct Machine {
  // Keyed by root code, subkey and value name; an empty name is the key's default value. Lookups
  // match case exactly, unlike the real registry.
  std::map<std::tuple<int, std::string, std::string>, std::string> values;
  std::map<std::string, std::string> environment;
  std::set<std::string> folders;
  std::set<std::string> files;
  bool environmentFails = false;

  // The callbacks are static because the host takes plain function pointers; the context pointer
  // leads back to the machine. A missing value returns 0 and leaves out untouched.
  static int Read(void* c, int root, const char* subkey, const char* name, char* out,
                  unsigned size) {
    const Machine* m = static_cast<Machine*>(c);
    auto it = m->values.find({root, subkey, name});
    if (it == m->values.end()) return 0;
    return CopyBounded(out, size, it->second.c_str());
  }
  static int Expand(void* c, const char* text, char* out, unsigned size) {
    const Machine* m = static_cast<Machine*>(c);
    if (m->environmentFails) return 0;
    std::string s = text;
    for (const auto& var : m->environment) {
      std::string token = "%" + var.first + "%";
      // Repeats until the token is gone, so a variable's value must not contain its own token, or
      // the loop would not end.
      for (size_t at; (at = s.find(token)) != std::string::npos;)
        s.replace(at, token.size(), var.second);
    }
    return CopyBounded(out, size, s.c_str());
  }
  // An exact comparison, so a path with a trailing backslash is not found. The evaluator has to
  // remove it before it asks.
  static int Folder(void* c, const char* path) {
    return static_cast<Machine*>(c)->folders.count(path) > 0;
  }
  static int File(void* c, const char* path) {
    return static_cast<Machine*>(c)->files.count(path) > 0;
  }
  // The host keeps a pointer to this machine, so the machine must outlive it and must not be a
  // temporary that is gone before the call.
  RegistryFolderHost Host() { return RegistryFolderHost{this, &Read, &Expand, &Folder, &File}; }
};

Machine Target() {
  Machine m;
  m.values[{2, "SOFTWARE\\Star", "Path"}] = "C:\\Games\\Star\\";
  // Expands to "D:\Games\Star", which is in the folder set below; unexpanded it would not be
  // found.
  m.values[{2, "SOFTWARE\\Star", ""}] = "%GAMES%\\Star";
  m.values[{1, "Software\\Star", "Exe"}] = "C:\\Games\\Star\\star.exe";
  m.values[{2, "SOFTWARE\\Gone", "Path"}] = "C:\\Gone";
  m.values[{2, "SOFTWARE\\Blank", "Path"}] = "  ";
  // The path has 253 characters and exists by itself. The case that adds "\0123456789" would reach
  // 264, more than the 259 a text buffer holds.
  m.values[{0, "CLSID\\Long", ""}] = "C:\\" + std::string(250, 'l');
  m.environment["GAMES"] = "D:\\Games";
  m.folders = {"C:\\Games\\Star", "D:\\Games\\Star", "C:\\" + std::string(250, 'l')};
  m.files = {"C:\\Games\\Star\\star.exe"};
  return m;
}

// In these cases browseSuffix is the sub path without its leading backslash when the registry
// folder is used, and empty with the fallback.
struct FormCase {
  const char* name;
  const char* form;
  int fromRegistry;
  const char* folder;
  const char* browseSuffix;
};
CG_RULES_CASE_LABEL(FormCase, c.name)

class EvaluateRegistryFolderTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(EvaluateRegistryFolderTest, RegistryFolderOrFallback) {
  Machine m = Target();
  RegistryFolderResult r = EvaluateRegistryFolder(GetParam().form, m.Host());
  EXPECT_EQ(r.parsed, 1);
  EXPECT_EQ(r.fromRegistry, GetParam().fromRegistry);
  EXPECT_STREQ(r.folder, GetParam().folder);
  EXPECT_STREQ(r.browseSuffix, GetParam().browseSuffix);
}

// In the first case the value "C:\Games\Star\" loses its trailing backslash, is found among the
// folders and is joined with "\Bin". The cases with fromRegistry 0 each break one link of that
// chain: the root, the key, the value, the folder or the length.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateRegistryFolderTest,
    ::testing::Values(
        FormCase{"FolderWithSubPath", "{Reg:2,SOFTWARE\\Star\\,Path}\\Bin; {ProgramFiles}\\Star", 1,
                 "C:\\Games\\Star\\Bin", "Bin"},
        FormCase{"FolderWithoutSubPath", "{ Reg :2,SOFTWARE\\Star,Path}; C:\\Fallback", 1,
                 "C:\\Games\\Star", ""},
        FormCase{"DefaultValueWithEnvironment", "{Reg:2,SOFTWARE\\Star,}Data; C:\\F", 1,
                 "D:\\Games\\Star\\Data", "Data"},
        // A value naming a file gives the file's folder.
        FormCase{"ValueNamesAFile", "{Reg:1,Software\\Star,Exe}Save; C:\\F", 1,
                 "C:\\Games\\Star\\Save", "Save"},
        FormCase{"RootByName", "{Reg:HKLM,SOFTWARE\\Star,Path}; C:\\F", 1, "C:\\Games\\Star", ""},
        FormCase{"MissingValue", "{Reg:2,SOFTWARE\\Star,Nope}Bin; {ProgramFiles}\\Star", 0,
                 "{ProgramFiles}\\Star", ""},
        FormCase{"MissingKey", "{Reg:2,SOFTWARE\\None,Path}Bin; C:\\F", 0, "C:\\F", ""},
        FormCase{"OtherRoot", "{Reg:3,SOFTWARE\\Star,Path}; C:\\F", 0, "C:\\F", ""},
        FormCase{"UnknownRoot", "{Reg:9,SOFTWARE\\Star,Path}; C:\\F", 0, "C:\\F", ""},
        FormCase{"BlankValue", "{Reg:2,SOFTWARE\\Blank,Path}; C:\\F", 0, "C:\\F", ""},
        FormCase{"FolderGone", "{Reg:2,SOFTWARE\\Gone,Path}; C:\\F", 0, "C:\\F", ""},
        // Joined with the sub path the folder would not fit: the fallback,
        // never a cut path.
        FormCase{"TooLongWhenJoined", "{Reg:0,CLSID\\Long,}\\0123456789; C:\\F", 0, "C:\\F", ""},
        // The fallback keeps the root backslash of a drive.
        FormCase{"FallbackDriveRoot", "{Reg:2,SOFTWARE\\None,Path}; D:\\", 0, "D:\\", ""}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST(EvaluateRegistryFolder, FailedEnvironmentExpansionKeepsTheValue) {
  Machine m = Target();
  m.environmentFails = true;
  // Replaces the value with one without a trailing backslash or a variable, so the text is usable
  // even though the expansion returns 0.
  m.values[{2, "SOFTWARE\\Star", "Path"}] = "C:\\Games\\Star";
  RegistryFolderResult r = EvaluateRegistryFolder("{Reg:2,SOFTWARE\\Star,Path}; C:\\F", m.Host());
  EXPECT_EQ(r.fromRegistry, 1);
  EXPECT_STREQ(r.folder, "C:\\Games\\Star");
}

TEST(EvaluateRegistryFolder, TextThatDoesNotParseIsReported) {
  Machine m = Target();
  // The first text has no fallback after a semicolon, the second writes the word in lower case and
  // the third has no registry word at all.
  for (const char* text : {"{Reg:2,SOFTWARE\\Star,Path}Bin", "{reg:2,A,B}x; C:\\F", "C:\\Star"}) {
    RegistryFolderResult r = EvaluateRegistryFolder(text, m.Host());
    EXPECT_EQ(r.parsed, 0) << text;
    EXPECT_STREQ(r.folder, "") << text;
  }
}

}  // namespace
}  // namespace cg
