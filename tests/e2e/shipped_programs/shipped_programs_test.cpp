// Every program we ship, as files: which DLLs each imports, its manifest,
// and that a planted "version.dll" beside the command-line tools never gets
// into their processes.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/pe_reader.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/package_maker.h"

namespace cg {
namespace test {
namespace {

struct Program {
  const char* name;
  const char* path;   // host path in this build tree
  const char* level;  // the execution level its manifest asks for
};

// The runtime installs into Program Files and HKEY_LOCAL_MACHINE; every
// other program runs with the rights of whoever starts it.
const Program kPrograms[] = {
    {"Setuprun", CG_SETUPRUN_EXE, "requireAdministrator"},
    {"cgbuild", CG_CGBUILD_EXE, "asInvoker"},
    {"cgpack", CG_CGPACK_EXE, "asInvoker"},
    {"cgstore", CG_CGSTORE_EXE, "asInvoker"},
    {"Rosterkeep", CG_ROSTERKEEP_EXE, "asInvoker"},
    {"Wallsetter", CG_WALLSETTER_EXE, "asInvoker"},
#ifdef CG_CARGOMKR_EXE
    {"CargoMkr", CG_CARGOMKR_EXE, "asInvoker"},
#endif
};

void PrintTo(const Program& p, std::ostream* out) { *out << p.name; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return text;
}

// The DLLs that Windows 7 to 11 all keep among their known DLLs: the system
// takes them, and what they import, from the system folder only.
const char* const kKnownDlls[] = {
    "advapi32.dll", "clbcatq.dll",  "comdlg32.dll", "difxapi.dll", "gdi32.dll",    "imagehlp.dll",
    "imm32.dll",    "kernel32.dll", "msctf.dll",    "msvcrt.dll",  "normaliz.dll", "nsi.dll",
    "ole32.dll",    "oleaut32.dll", "psapi.dll",    "rpcrt4.dll",  "sechost.dll",  "setupapi.dll",
    "shell32.dll",  "shlwapi.dll",  "user32.dll",   "wldap32.dll", "ws2_32.dll"};

bool IsKnownDll(const std::string& name) {
  for (const char* known : kKnownDlls)
    if (Lower(name) == known) return true;
  return false;
}

void CollectName(const char* name, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(name);
}

// The program's manifest (resource 1 of type 24), read by the system's own
// resource functions; empty when it has none.
std::string ManifestOf(const std::string& path) {
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return "";
  std::string text;
  HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  if (loaded) {
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    text.assign(bytes, SizeofResource(module, resource));
  }
  FreeLibrary(module);
  return text;
}

// The common controls are no known DLL: the system takes the side-by-side
// version 6 only for a program whose manifest asks for it, and otherwise
// looks beside the program first.
bool BindsCommonControls6(const std::string& manifest) {
  return manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos &&
         manifest.find("version=\"6.0.0.0\"") != std::string::npos;
}

class ShippedProgramTest : public ::testing::TestWithParam<Program> {};

TEST_P(ShippedProgramTest, ImportsOnlyKnownDlls) {
  std::string path = HostProgram(GetParam().path);
  std::vector<std::string> imports;
  ASSERT_TRUE(PeImportedModules(path.c_str(), CollectName, &imports)) << path;
  ASSERT_FALSE(imports.empty());
  for (const std::string& name : imports) {
    if (Lower(name) == "comctl32.dll") {
      EXPECT_TRUE(BindsCommonControls6(ManifestOf(path))) << "comctl32.dll without its manifest";
      continue;
    }
    EXPECT_TRUE(IsKnownDll(name)) << name;
  }
}

// Read back from the resources: the execution level, no access to other
// programs' windows, and every Windows from 7 to 11 named as supported, so
// that none applies a compatibility layer.
TEST_P(ShippedProgramTest, CarriesItsManifest) {
  std::string manifest = ManifestOf(HostProgram(GetParam().path));
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  EXPECT_NE(manifest.find(std::string("level=\"") + GetParam().level + "\""), std::string::npos)
      << manifest;
  EXPECT_NE(manifest.find("uiAccess=\"false\""), std::string::npos) << manifest;
  for (const char* windows :
       {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
    EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + windows + "\"/>"),
              std::string::npos)
        << windows;
}

INSTANTIATE_TEST_SUITE_P(Programs, ShippedProgramTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

// The planted library's marker beside it: it ran inside some process.
bool PlantedLibraryRan(const ScratchFolder& folder) {
  return GetFileAttributesA(folder.Child("version.dll.loaded").c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Copies a program of this tree into folder.
std::string CopyProgram(const char* hostPath, const ScratchFolder& folder, const char* name) {
  std::string target = folder.Child(name);
  EXPECT_TRUE(CopyFileA(HostProgram(hostPath).c_str(), target.c_str(), FALSE)) << name;
  return target;
}

// Runs commandLine in folder to its end; its exit code, or -1.
int RunIn(const ScratchFolder& folder, std::string commandLine) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      folder.Path().c_str(), &startup, &process))
    return -1;
  DWORD exitCode = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
    GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Wine's own override that makes it search for a DLL as Windows does for
// one that is not among its known DLLs, for the programs named: set for a
// test, removed afterwards.
class NativeVersionDll {
 public:
  explicit NativeVersionDll(std::vector<std::string> programs) : programs_(std::move(programs)) {
    for (const std::string& program : programs_) {
      HKEY key = nullptr;
      if (RegCreateKeyExA(HKEY_CURRENT_USER, Key(program, true).c_str(), 0, nullptr, 0,
                          KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        continue;
      static const char kNativeFirst[] = "native,builtin";
      RegSetValueExA(key, "version", 0, REG_SZ, reinterpret_cast<const BYTE*>(kNativeFirst),
                     sizeof kNativeFirst);
      RegCloseKey(key);
    }
  }
  ~NativeVersionDll() {
    for (const std::string& program : programs_) {
      RegDeleteKeyA(HKEY_CURRENT_USER, Key(program, true).c_str());
      RegDeleteKeyA(HKEY_CURRENT_USER, Key(program, false).c_str());
    }
  }

 private:
  static std::string Key(const std::string& program, bool overrides) {
    return "Software\\Wine\\AppDefaults\\" + program + (overrides ? "\\DllOverrides" : "");
  }
  std::vector<std::string> programs_;
};

// A folder as a Downloads folder may be: a version.dll that loads whenever
// the system takes it.
class PlantedVersionDllTest : public ::testing::Test {
 protected:
  PlantedVersionDllTest() : downloads_("planted 받은 파일") {}

  void SetUp() override { CopyProgram(CG_PLANTED_VERSION_DLL, downloads_, "version.dll"); }

  ScratchFolder downloads_;
};

// The control: a program importing the version functions starts with the
// planted library, so the cases below would see it if it got in.
TEST_F(PlantedVersionDllTest, LoadsIntoAProgramThatImportsVersion) {
  NativeVersionDll native({"importer.exe"});
  std::string program = CopyProgram(CG_VERSION_IMPORTER_EXE, downloads_, "importer.exe");
  RunIn(downloads_, Quoted(program));
  EXPECT_TRUE(PlantedLibraryRan(downloads_));
}

// cgbuild reads the versions of the files it packs, cgpack and cgstore read
// what cgbuild wrote: none of them takes the planted library. (The window
// programs and the setup file cannot be tried so under Wine: Wine's own
// user32.dll imports version.dll, which no user32.dll of Windows does, so
// with the override Wine takes the planted library for user32 before any
// code of the program runs. Their imports are checked above.)
TEST_F(PlantedVersionDllTest, NeverLoadsIntoTheCommandLineTools) {
  NativeVersionDll native({"cgbuild.exe", "cgpack.exe", "cgstore.exe"});
  std::string cgbuild = CopyProgram(CG_CGBUILD_EXE, downloads_, "cgbuild.exe");
  std::string cgpack = CopyProgram(CG_CGPACK_EXE, downloads_, "cgpack.exe");
  std::string cgstore = CopyProgram(CG_CGSTORE_EXE, downloads_, "cgstore.exe");
  ASSERT_TRUE(CreateDirectoryA(downloads_.Child("app").c_str(), nullptr));
  // A file with a version resource for the scan to read.
  ASSERT_TRUE(CopyFileA(HostProgram(CG_VERSIONED_FILE).c_str(),
                        downloads_.Child("app\\tool.dll").c_str(), FALSE));
  std::string store = downloads_.Child("CargoMkr.prj");
  EXPECT_EQ(RunIn(downloads_, Quoted(cgbuild) + " --yes --quiet --builder-dir " +
                                  Quoted(downloads_.Path()) + " --from-folder " +
                                  Quoted(downloads_.Child("app")) + " --store " + Quoted(store)),
            0);
  std::string package = downloads_.Child("app.exe");
  EXPECT_NE(GetFileAttributesA(package.c_str()), INVALID_FILE_ATTRIBUTES) << package;
  EXPECT_EQ(RunIn(downloads_, Quoted(cgpack) + " verify " + Quoted(package)), 0);
  EXPECT_EQ(RunIn(downloads_, Quoted(cgstore) + " list " + Quoted(store)), 0);
  EXPECT_FALSE(PlantedLibraryRan(downloads_));
}

}  // namespace
}  // namespace test
}  // namespace cg
