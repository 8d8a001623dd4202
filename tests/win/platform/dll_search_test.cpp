// Where a program's DLLs come from once it has limited the search: a
// library of the name it loads, lying beside the program or in its working
// folder, is not taken; a library loaded for its own folder finds its
// imports there. Each case runs the probe program in a process of its own.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace cg {
namespace test {
namespace {

const DWORD kLoaded = 10;
const DWORD kNotLoaded = 20;
const char kDependency[] = "search_probe_dependency.dll";
const char kImporter[] = "search_probe_importer.dll";

// Runs the probe copied into programFolder, in workingFolder; its exit code.
DWORD RunProbe(const std::string& programFolder, const std::string& workingFolder,
               const std::string& arguments) {
  std::string commandLine = "\"" + programFolder + "\\search_probe.exe\" " + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      workingFolder.c_str(), &startup, &process))
    return 0;
  DWORD exitCode = 0;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exitCode;
}

bool CopyInto(const char* from, const std::string& folder, const char* name) {
  return CopyFileA(from, (folder + "\\" + name).c_str(), FALSE) != 0;
}

enum Place { kBesideProgram, kInWorkingFolder, kInOwnFolder };

struct SearchCase {
  const char* name;
  const char* search;  // "plain" or "limited"
  const char* how;     // "name", "path" or "its-folder"
  Place place;         // where the two libraries lie
  DWORD expected;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class DllSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(DllSearchTest, LoadsOnlyFromWhereTheSearchMayLook) {
  const SearchCase& c = GetParam();
  ScratchFolder program("search program");
  ScratchFolder working("search working");
  ScratchFolder libraries("search libraries");
  ASSERT_TRUE(CopyInto(CG_SEARCH_PROBE_EXE, program.Path(), "search_probe.exe"));
  const std::string& folder = c.place == kBesideProgram     ? program.Path()
                              : c.place == kInWorkingFolder ? working.Path()
                                                            : libraries.Path();
  ASSERT_TRUE(CopyInto(CG_SEARCH_PROBE_DEPENDENCY, folder, kDependency));
  ASSERT_TRUE(CopyInto(CG_SEARCH_PROBE_IMPORTER, folder, kImporter));
  std::string library = std::string(c.how) == "name" ? kDependency : folder + "\\" + kImporter;
  EXPECT_EQ(RunProbe(program.Path(), working.Path(),
                     std::string(c.search) + " " + c.how + " \"" + library + "\""),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DllSearchTest,
    ::testing::Values(
        // Without the limit the system takes a library of that name from
        // beside the program and from the working folder.
        SearchCase{"PlainTakesOneBesideTheProgram", "plain", "name", kBesideProgram, kLoaded},
        SearchCase{"PlainTakesOneInTheWorkingFolder", "plain", "name", kInWorkingFolder, kLoaded},
        SearchCase{"LimitedRefusesOneBesideTheProgram", "limited", "name", kBesideProgram,
                   kNotLoaded},
        SearchCase{"LimitedRefusesOneInTheWorkingFolder", "limited", "name", kInWorkingFolder,
                   kNotLoaded},
        // A library loaded by its path looks for its imports where the
        // search looks: with the limit, not in its own folder...
        SearchCase{"LimitedByPathMissesItsImports", "limited", "path", kInOwnFolder, kNotLoaded},
        // ...unless it is loaded for its own folder, limited or not.
        SearchCase{"LimitedForItsFolderFindsItsImports", "limited", "its-folder", kInOwnFolder,
                   kLoaded},
        SearchCase{"PlainForItsFolderFindsItsImports", "plain", "its-folder", kInOwnFolder,
                   kLoaded}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
}  // namespace cg
